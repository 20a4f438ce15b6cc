// Instants written as text: the local time of day of an event, and UTC moments. Any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quvo::app {

// The local time of day `seconds` after the epoch, as "9:05 AM" or "12:15 AM", in English whatever
// the locale; empty when the instant is beyond what the local calendar can represent.
std::string format_event_time(std::int64_t seconds);

// RFC 3339 in UTC with the offset "+00:00": no fraction, or 3, 6 or 9 digits, the fewest that
// hold the sub-second part exactly.
std::string rfc3339_utc(std::chrono::system_clock::time_point moment);

}  // namespace quvo::app

// AM/PM written by hand since %p follows the locale; fractions in 3, 6 or 9 digits as needed.
#include "src/app/text/time_text.hpp"

#include <cstdio>
#include <ctime>

namespace quvo::app {

std::string format_event_time(std::int64_t seconds) {
  const auto moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  // Written by hand: strftime's %p follows the locale and may be empty or translated.
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d %s", hour, local.tm_min,
                local.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::string rfc3339_utc(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  const auto whole = floor<seconds>(moment);
  const auto nanos = duration_cast<nanoseconds>(moment - whole).count();
  const auto since_epoch = static_cast<std::time_t>(whole.time_since_epoch().count());
  std::tm utc{};
  gmtime_r(&since_epoch, &utc);
  char text[64];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", utc.tm_year + 1900,
                             utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  std::string written(text, static_cast<std::size_t>(length));
  if (nanos != 0) {
    if (nanos % 1'000'000 == 0) {
      length =
          std::snprintf(text, sizeof text, ".%03lld", static_cast<long long>(nanos / 1'000'000));
    } else if (nanos % 1'000 == 0) {
      length = std::snprintf(text, sizeof text, ".%06lld", static_cast<long long>(nanos / 1'000));
    } else {
      length = std::snprintf(text, sizeof text, ".%09lld", static_cast<long long>(nanos));
    }
    written.append(text, static_cast<std::size_t>(length));
  }
  return written + "+00:00";
}

}  // namespace quvo::app

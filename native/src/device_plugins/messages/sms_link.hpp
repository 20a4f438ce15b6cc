// The text-message link the system's messaging application opens with a recipient and a text.
// Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quvo::device_plugins::messages {

// "sms:" + `to` as given, then "&body=" + the percent-encoded body when there is a non-empty one.
std::string sms_link(std::string_view to, const std::optional<std::string>& body);

// Every byte of the UTF-8 text but the RFC 3986 unreserved ones (letters, digits, "-._~") as "%XX"
// with upper-case hex digits; a blank is %20, never "+".
std::string percent_encode(std::string_view text);

}  // namespace quvo::device_plugins::messages

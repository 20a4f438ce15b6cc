/*
 * Builds an "sms:" link, passing the text through a bytewise percent encoder so that "&" or "=" in
 * it cannot be read as part of the link.
 */
#include "src/device_plugins/messages/sms_link.hpp"

namespace quvo::device_plugins::messages {
namespace {

bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, because a negative char would give a negative index into `kHex`. Byte 0xC3 splits
  // into 12 and 3 and becomes "%C3"; "é" in UTF-8 becomes "%C3%A9".
  for (unsigned char c : text) {
    if (is_unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string sms_link(std::string_view to, const std::optional<std::string>& body) {
  std::string link = "sms:";
  link += to;
  if (body && !body->empty()) link += "&body=" + percent_encode(*body);
  return link;
}

}  // namespace quvo::device_plugins::messages

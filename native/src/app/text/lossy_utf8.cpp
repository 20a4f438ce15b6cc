// Decoding by the lead byte's allowed second-byte range, so overlongs and surrogates are replaced.
#include "src/app/text/lossy_utf8.hpp"

#include <cstddef>

namespace quvo::app {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadRule {
  std::size_t continuations;  // bytes that follow the lead
  unsigned char second_low;   // the second byte's allowed range excludes overlongs and surrogates
  unsigned char second_high;
};

// Well-formed sequences as the Unicode standard's table 3-7 lists them; zero continuations marks
// a byte that cannot start a sequence.
LeadRule rule_of(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
  if (lead == 0xE0) return {2, 0xA0, 0xBF};
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
  if (lead == 0xF0) return {3, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      text.push_back(static_cast<char>(lead));
      ++at;
      continue;
    }
    const LeadRule rule = rule_of(lead);
    std::size_t valid = 1;  // bytes of the sequence read so far that can still belong to it
    while (valid <= rule.continuations && at + valid < bytes.size()) {
      const auto next = static_cast<unsigned char>(bytes[at + valid]);
      const bool fits =
          valid == 1 ? next >= rule.second_low && next <= rule.second_high : (next & 0xC0) == 0x80;
      if (!fits) break;
      ++valid;
    }
    if (rule.continuations > 0 && valid == rule.continuations + 1) {
      text.append(bytes.substr(at, valid));
    } else {
      text.append(kReplacement);
    }
    at += valid;
  }
  return text;
}

}  // namespace quvo::app

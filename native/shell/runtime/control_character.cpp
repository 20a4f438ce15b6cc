// Told apart by their UTF-8 bytes, so text that is not well-formed is still scanned safely.
#include "shell/runtime/control_character.hpp"

namespace quvo::shell::runtime {

std::size_t control_character_length(std::string_view text, std::size_t at) {
  auto byte = [&text](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned first = byte(at);
  if (at >= text.size()) return 0;
  if (first < 0x20 || first == 0x7f) return 1;
  if (first == 0xc2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9f) return 2;  // U+0080..U+009F
  if (first == 0xe2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xa8 || byte(at + 2) == 0xa9))
    return 3;  // U+2028, U+2029
  return 0;
}

std::string blank_control_characters(std::string_view text) {
  std::string blanked;
  blanked.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (auto length = control_character_length(text, i)) {
      blanked.push_back(' ');
      i += length;
    } else {
      blanked.push_back(text[i++]);
    }
  }
  return blanked;
}

}  // namespace quvo::shell::runtime

// Decoding just enough UTF-8 to spot White_Space; ill-formed bytes count as text, never as space.
#include "src/app/text/white_space.hpp"

#include <cstddef>

namespace quvo::app {
namespace {

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

// Every White_Space character lies below U+3001 and takes at most three bytes; anything that is
// not well-formed decodes as a one-byte non-space, so malformed text is never trimmed into.
Decoded decode_at(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const auto is_continuation = [&](std::size_t i) {
    return i < text.size() && (byte(i) & 0xC0) == 0x80;
  };
  if (lead < 0x80) return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF && is_continuation(at + 1))
    return {static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(at + 1) & 0x3F)), 2};
  if ((lead & 0xF0) == 0xE0 && is_continuation(at + 1) && is_continuation(at + 2)) {
    const char32_t code_point =
        ((lead & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
    if (code_point >= 0x800) return {code_point, 3};
  }
  return {0xFFFD, 1};
}

// The start of the character that ends just before `end`.
std::size_t previous_start(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
    --start;
  return decode_at(text, start).length == end - start ? start : end - 1;
}

}  // namespace

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto next = decode_at(text, begin);
    if (!is_white_space(next.code_point)) break;
    begin += next.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = previous_start(text, end);
    if (!is_white_space(decode_at(text, start).code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t word_start = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto next = decode_at(text, at);
    if (is_white_space(next.code_point)) {
      if (at > word_start) words.push_back(text.substr(word_start, at - word_start));
      word_start = at + next.length;
    }
    at += next.length;
  }
  if (text.size() > word_start) words.push_back(text.substr(word_start));
  return words;
}

}  // namespace quvo::app

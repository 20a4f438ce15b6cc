// The charset parameter or a byte-order mark picks the iconv decoder; each bad byte becomes U+FFFD.
#include "src/stt/response_text.hpp"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace quvo::stt {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string lower(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The value of the "charset" parameter of a media type such as `text/plain; charset="utf-16"`.
std::string charset_of(std::string_view content_type) {
  std::size_t at = content_type.find(';');
  while (at != std::string_view::npos) {
    content_type.remove_prefix(at + 1);
    at = content_type.find(';');
    const auto parameter = trimmed(content_type.substr(0, at));
    const auto equals = parameter.find('=');
    if (equals == std::string_view::npos ||
        lower(trimmed(parameter.substr(0, equals))) != "charset")
      continue;
    auto value = trimmed(parameter.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return "utf-8";
}

struct Sniffed {
  std::string charset;
  std::string_view rest;
};

Sniffed sniff_byte_order_mark(std::string_view body, std::string charset) {
  if (body.starts_with("\xEF\xBB\xBF")) return {"UTF-8", body.substr(3)};
  if (body.starts_with("\xFF\xFE")) return {"UTF-16LE", body.substr(2)};
  if (body.starts_with("\xFE\xFF")) return {"UTF-16BE", body.substr(2)};
  return {std::move(charset), body};
}

// Converts with iconv, putting U+FFFD for each byte that starts no valid sequence.
std::string decode_with(iconv_t converter, std::string_view bytes) {
  std::string text;
  char output[4096];
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  while (in_left > 0) {
    char* out = output;
    std::size_t out_left = sizeof output;
    const std::size_t converted = ::iconv(converter, &in, &in_left, &out, &out_left);
    text.append(output, static_cast<std::size_t>(out - output));
    if (converted != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence cut off at the end.
    text += kReplacement;
    ++in;
    --in_left;
  }
  return text;
}

}  // namespace

std::string response_text(std::string_view body, std::string_view content_type) {
  auto [charset, rest] = sniff_byte_order_mark(body, charset_of(content_type));
  iconv_t converter = ::iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) converter = ::iconv_open("UTF-8", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(rest);
  std::string text = decode_with(converter, rest);
  ::iconv_close(converter);
  return text;
}

}  // namespace quvo::stt

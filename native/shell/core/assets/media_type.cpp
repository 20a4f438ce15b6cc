// Media types by file name; anything unknown is served as opaque bytes.
#include "shell/core/assets/media_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace quvo::shell::core {
namespace {

// Picks a media type from the last segment of a path. The exact name manifest.json is tested
// first, then the lowercased text after the last dot is compared with each key of this table in
// turn. Keys must therefore be lowercase and carry no dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kByExtension{{
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"wasm", "application/wasm"},
    {"css", "text/css"},
    {"html", "text/html;charset=utf-8"},
    {"htm", "text/html;charset=utf-8"},
    {"json", "application/json"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"ico", "image/x-icon"},
    {"txt", "text/plain"},
    {"xml", "application/xml"},
    {"woff", "font/woff"},
    {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
}};

std::string lowercase(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string_view media_type_for(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  if (name == "manifest.json") return "application/manifest+json";
  const auto dot = name.rfind('.');
  // A leading dot starts no extension: ".png" is opaque bytes, while "a.min.JS" yields "js".
  if (dot == std::string_view::npos || dot == 0) return "application/octet-stream";
  const std::string extension = lowercase(name.substr(dot + 1));
  for (const auto& [known, type] : kByExtension) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace quvo::shell::core

// Resolving a web-view request to an embedded file, with the page-shell fallbacks.
#include "shell/core/assets/asset_request.hpp"

#include "shell/core/assets/asset_table.hpp"
#include "shell/core/assets/media_type.hpp"

#include <array>
#include <optional>
#include <utility>

namespace quvo::shell::core {
namespace {

// Turns the path of a request into table keys and serves the first one that names a file. The path
// is percent-decoded, brought to a key with a leading slash and tried under several names, the
// page shell last. A character that is no hex digit yields -1, which is how the decoder tells a
// real escape from a plain percent sign.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test comes first, so both digits exist before they are read. "%2F" gives 2 * 16 +
    // 15 = 47, a slash, while "%2" at the end is copied as it is.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

}  // namespace

runtime::Result<ServedAsset> resolve_asset_request(const AssetTable& table,
                                                   std::string_view uri_path) {
  std::string path = percent_decode(uri_path);
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  if (path.empty()) path = "index.html";
  const std::string key = "/" + path;

  // For "/about" these are "/about", "/about.html", "/about/index.html" and "/index.html".
  const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html",
                                              "/index.html"};
  for (const std::string& candidate : candidates) {
    auto found = table.get(candidate);
    // A corrupt file ends the search; falling through would hide the damage behind the page shell.
    if (!found) return found.failure();
    // The type follows the name that matched, so "/about" answered by "/about.html" is typed by
    // the latter.
    if (*found) return ServedAsset{std::move(**found), media_type_for(candidate)};
  }
  return runtime::fail("asset table has no page shell for " + key);
}

}  // namespace quvo::shell::core

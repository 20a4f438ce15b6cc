// Which embedded file answers a request of the web view: the page's own router owns every path that
// names no file, so those get the page shell.
#pragma once

#include <string>
#include <string_view>

#include "shell/runtime/result.hpp"

namespace quvo::shell::core {

class AssetTable;

struct ServedAsset {
  std::string body;
  std::string_view media_type;
};

// `uri_path` is the request's path as sent (still percent-encoded). Tries the path, then with
// ".html", then with "/index.html", then "/index.html" itself. Fails only for a corrupt stream or a
// table without a page shell.
runtime::Result<ServedAsset> resolve_asset_request(const AssetTable& table,
                                                   std::string_view uri_path);

}  // namespace quvo::shell::core

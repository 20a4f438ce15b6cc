// Reads through the asset table, so that a file the program could not serve fails here as well.
#include "tools/asset_pack/asset_unpack.hpp"

#include <algorithm>
#include <string>

#include "shell/core/assets/asset_table.hpp"

namespace quvo::tools {

runtime::Result<std::vector<AssetFile>> unpack_assets(std::span<const unsigned char> pack) {
  auto table = shell::core::AssetTable::from_blob(pack);
  if (!table) return runtime::fail("not an asset pack: " + table.error());
  std::vector<AssetFile> files;
  for (std::string_view path : table->paths()) {
    auto bytes = table->get(path);
    if (!bytes) return runtime::fail(std::string(path) + ": " + bytes.error());
    if (!bytes->has_value()) return runtime::fail(std::string(path) + " is listed but not found");
    files.push_back({std::string(path), std::move(**bytes)});
  }
  std::sort(files.begin(), files.end(),
            [](const AssetFile& a, const AssetFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace quvo::tools

// Packs the front end's files into the asset pack the program embeds (layout in
// shell/core/assets/asset_table.hpp): brotli streams, script hashes and the perfect hash.
#pragma once

#include <string>
#include <vector>

#include "shell/runtime/result.hpp"
#include "tools/asset_pack/stream_cache.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

struct AssetFile {
  std::string path;  // the table key: "/" and the path relative to the front-end folder
  std::string bytes;
};

// Byte-identical files share one stored stream; every ".js" file gets a script hash, in input
// order. With a cache, a content compressed by an earlier run is taken from it.
runtime::Result<std::string> pack_assets(const std::vector<AssetFile>& files,
                                         StreamCache* cache = nullptr);

}  // namespace quvo::tools

// A pack read back as the files it was made from: how a check of what a program embeds reads them.
#pragma once

#include <span>
#include <vector>

#include "shell/runtime/result.hpp"
#include "tools/asset_pack/asset_pack.hpp"

namespace quvo::tools {

// Every file of the pack, decompressed, sorted by key; a failure when the pack or a stream is
// damaged.
runtime::Result<std::vector<AssetFile>> unpack_assets(std::span<const unsigned char> pack);

}  // namespace quvo::tools

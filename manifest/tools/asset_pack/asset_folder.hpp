// Reads the built front-end folder as the files of the asset table.
#pragma once

#include <filesystem>
#include <vector>

#include "manifest/tools/asset_pack/asset_pack.hpp"
#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

// Every regular file below `root`, keyed "/" + its relative path with "/" separators, sorted by
// key.
runtime::Result<std::vector<AssetFile>> read_asset_folder(const std::filesystem::path& root);

}  // namespace quvo::tools

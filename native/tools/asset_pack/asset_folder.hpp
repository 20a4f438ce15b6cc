// The built front-end folder as the files of the asset table, and those files written back as a
// folder.
#pragma once

#include <filesystem>
#include <vector>

#include "shell/runtime/result.hpp"
#include "tools/asset_pack/asset_pack.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

// Every regular file below `root`, keyed "/" + its relative path with "/" separators, sorted by
// key.
runtime::Result<std::vector<AssetFile>> read_asset_folder(const std::filesystem::path& root);

// Writes each file below `root` (created when missing) at the relative path its key names; refuses,
// before writing anything, a key that would lead out of `root`.
runtime::Result<void> write_asset_folder(const std::filesystem::path& root,
                                         const std::vector<AssetFile>& files);

}  // namespace quvo::tools

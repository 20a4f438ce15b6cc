// Build outputs written only when their bytes change, so that what depends on them (objects, links)
// is not made again for an identical file.
#pragma once

#include <filesystem>
#include <string>

#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

// Answers whether the file was written. A new content goes to a sibling first and is renamed over
// the old one, so a reader never sees half a file.
runtime::Result<bool> write_if_changed(const std::filesystem::path& path, const std::string& bytes);

}  // namespace quvo::tools

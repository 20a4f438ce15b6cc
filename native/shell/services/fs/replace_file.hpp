// Replacing a file's content so that a crash never leaves it half written. Any thread.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

// Writes `bytes` to a new file beside `target` with the target's permissions, flushes it to disk
// and renames it over the target, then flushes the folder: at every moment the target is wholly
// the old file or wholly the new one. A failure leaves the target untouched and no file behind.
// A target that does not exist yet is made with `new_file_mode`, or refused without one.
core::Result<void> replace_file(const std::filesystem::path& target, std::string_view bytes,
                                std::optional<mode_t> new_file_mode = std::nullopt);

}  // namespace quvo::shell::services

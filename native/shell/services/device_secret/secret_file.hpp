// A secret in a file of mode 0600, in a folder of mode 0700 made where missing. Any thread; the
// secret is never part of an error text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

// The secret kept in `file`; none when there is no such file.
core::Result<std::optional<std::string>> read_secret_file(const std::filesystem::path& file);

// Writes `secret` to a new `file`; where one was made meanwhile, its secret is answered instead.
core::Result<std::string> make_secret_file(const std::filesystem::path& file,
                                           const std::string& secret);

core::Result<void> remove_secret_file(const std::filesystem::path& file);

}  // namespace quvo::shell::services

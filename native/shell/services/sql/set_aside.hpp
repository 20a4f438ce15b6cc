// Moving a file that cannot be used out of the way, kept under a name that tells when, so a fresh
// one can start in its place. Any thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

// Renames `file` (a folder too) to "<name>.damaged-<UTC time>" in its own folder, with "-2", "-3"…
// added when that name is taken, and the files that belong to it ("<name>-journal", "-wal",
// "-shm") to the same name with their suffix, so none of them is taken for the new file's. Answers
// the new file name of `file`.
core::Result<std::string> set_aside(const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point now);

}  // namespace quvo::shell::services

// The start of a text file for the page: its first 8000 characters. Main thread: only regular
// files are read, and only as many bytes as 8000 characters can take, so neither a device, a pipe
// nor a huge file can hold the thread or fill memory.
#pragma once

#include <filesystem>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::app {

// Only the user's own files are read: those whose path, links resolved, lies inside `home` and
// outside the system's live folders (/proc, /sys, /dev), which hold the environment, keys and
// devices. An empty `home` reads nothing.
// Errors: the system's text for the path ("No such file or directory (os error 2)", "Permission
// denied (os error 13)" for a file out of scope), "not a regular file", or "stream did not
// contain valid UTF-8" when the characters answered are not well-formed.
shell::core::Result<std::string> read_text_file(const std::string& path,
                                                const std::filesystem::path& home);

}  // namespace quvo::app

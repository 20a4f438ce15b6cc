// The start of a text file for the page: its first 8000 characters. Main thread: only regular
// files are read, and only as many bytes as 8000 characters can take, so neither a device, a pipe
// nor a huge file can hold the thread or fill memory.
#pragma once

#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::services {
class FsScope;
}

namespace quvo::app {

// Only a file the user picked in the open dialog during this run is read: one whose path, links
// resolved, is a picked file's. A hard link elsewhere is another path and is not picked.
// Errors: "Permission denied (os error 13)" for any other path (whether it exists or not, so
// nothing is learnt about files the user never picked), the system's text for a picked file
// ("No such file or directory (os error 2)" once it is gone), "not a regular file", or "stream did
// not contain valid UTF-8" when the characters answered are not well-formed.
shell::core::Result<std::string> read_text_file(const std::string& path,
                                                const shell::services::FsScope& picked);

}  // namespace quvo::app

// Running one AppleScript text through the system tool osascript. Any thread; blocks the caller
// until the script ends, without a limit of its own.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/core/result.hpp"
#include "shell/runtime/process.hpp"

namespace quvo::app {

// argv is exactly {"osascript", "-e", script}, with an empty standard input. Fails only when
// osascript cannot be started (a script holding a NUL byte is refused before that).
shell::core::Result<shell::runtime::ProcessOutput> run_osascript(std::string script);

// For scripts that act on an application: null once the script succeeded; otherwise the system's
// message when osascript cannot be started, or its standard error as it wrote it.
shell::core::Result<nlohmann::json> run_osascript_action(std::string script);

}  // namespace quvo::app

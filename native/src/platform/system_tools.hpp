// The Mac's system tools (open, say, osascript, pmset, defaults), started by bare name with an
// explicit argv. Our private stand-in folder is searched before PATH, so on this machine the
// stand-ins answer with the behaviour the commands expect. Any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "shell/runtime/child.hpp"
#include "shell/runtime/process.hpp"

namespace quvo::platform {

// $QUVO_TOOLS_DIR when set, else <folder of the executable>/../libexec/quvo/tools.
std::string stand_in_tool_folder();

shell::runtime::SpawnOptions tool_spawn_options();

// Runs a tool to its end and collects its output.
shell::runtime::Result<shell::runtime::ProcessOutput> run_tool(
    const std::vector<std::string>& argv,
    std::optional<std::chrono::milliseconds> time_limit = std::nullopt);

// Starts a tool and hands back its handle; dropping the handle reaps it once it ends.
shell::runtime::Result<shell::runtime::Child> start_tool(const std::vector<std::string>& argv);

}  // namespace quvo::platform

// The frame of the device plugins: a name, a table of commands that each run as a task, and a
// setup step that does nothing. The plugins keep no state and start no work of their own.
#pragma once

#include <string>
#include <vector>

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins {

// Fails when `name` cannot stand in "plugin:<name>|<command>": empty, or holding anything but
// lower-case ASCII letters, digits and "-". Start-up treats a failure as fatal.
shell::core::Result<shell::core::Plugin> device_plugin(std::string name,
                                                       std::vector<shell::core::Command> commands);

}  // namespace quvo::device_plugins

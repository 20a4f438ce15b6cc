// The URL opener for the page: "plugin:opener|open_url" hands an address inside the opener's
// scope (from the permission table) to the desktop's default handler, never through a shell.
#pragma once

#include <functional>
#include <string>

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

// Opens an address with the desktop's default handler; a fake in tests. Main thread.
using LaunchUri = std::function<core::Result<void>(const std::string& uri)>;

core::Plugin make_opener_plugin(LaunchUri launch);

}  // namespace quvo::shell::services

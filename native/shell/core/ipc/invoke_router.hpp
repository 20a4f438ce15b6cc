// Routes each page call: our own commands to the application's dispatcher, "plugin:" keys through
// the permission table to their plugin. Refusals answer their exact texts; nothing runs.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "shell/core/builder.hpp"
#include "shell/core/ipc/caller.hpp"
#include "shell/core/plugin.hpp"

namespace quvo::shell::core {

using Permission = std::function<bool(std::string_view key, const Caller& caller)>;

struct Routes {
  const Permission& permits;
  const std::vector<Plugin>& plugins;
  const InvokeHandler& app_commands;
};

// Main thread.
void route_invoke(const Routes& routes, Invoke call, AppHandle app);

}  // namespace quvo::shell::core

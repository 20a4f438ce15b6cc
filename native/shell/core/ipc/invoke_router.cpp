// Splitting "plugin:<name>|<command>" after the grant check; our own commands only for local pages.
#include "shell/core/ipc/invoke_router.hpp"

#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "shell/core/ipc/refusals.hpp"

namespace quvo::shell::core {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

}  // namespace

void route_invoke(const Routes& routes, Invoke call, AppHandle app) {
  const std::string name = call.command;
  if (!name.starts_with(kPluginPrefix)) {
    // Our own commands need no grant, but only our own pages may call them.
    if (!call.caller.is_local) return call.reply.reject(not_allowed_by_acl(name));
    if (!routes.app_commands || !routes.app_commands(call, app))
      call.reply.reject(command_not_found(name));
    return;
  }
  if (!routes.permits || !routes.permits(name, call.caller))
    return call.reply.reject(not_allowed_by_acl(name));

  std::string_view key = std::string_view(name).substr(kPluginPrefix.size());
  auto bar = key.find('|');
  if (bar == std::string_view::npos) return call.reply.reject(command_not_found(name));
  std::string_view plugin_name = key.substr(0, bar);
  std::string_view command = key.substr(bar + 1);
  for (const auto& plugin : routes.plugins) {
    if (plugin.name != plugin_name) continue;
    if (dispatch(plugin.commands, command, call, app)) return;
    break;
  }
  call.reply.reject(command_not_found(name));
}

}  // namespace quvo::shell::core

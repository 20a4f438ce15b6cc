// Grants and routes agree: every "plugin:" command a service routes can be granted, and every
// command the window is granted reaches something that answers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "manifest/app_manifest.hpp"
#include "manifest/tools/manifest_gen/grant_resolver.hpp"
#include "manifest/tools/manifest_gen/permission_data.hpp"
#include "shell/core/app.hpp"
#include "shell/core/builder.hpp"
#include "shell/services/vault.hpp"
#include "src/lib/command_tables.hpp"
#include "src/lib/services.hpp"
#include "tests/fakes/fake_main_context.hpp"

namespace quvo::manifest {
namespace {

namespace core = shell::core;
namespace fs = std::filesystem;
using nlohmann::json;

// Granted by default sets that come whole with their services, for commands this program leaves
// out on purpose: a page that calls one is answered "Command ... not found". Every command is
// named, so a grant added later to one of these services is checked like any other.
struct LeftOut {
  const char* service;
  std::vector<const char*> commands;
};

const std::vector<LeftOut> kLeftOut = {
    // The page learns what it needs of the application from the bridge's settings.
    {"app",
     {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
      "supports_multiple_windows", "toolkit_version", "version"}},
    // The one shortcut, the listening toggle, is registered by the native side at start-up.
    {"global-shortcut", {"is_registered", "register", "unregister"}},
    // The tray, its icon and the menus are built natively at start-up; the page makes none.
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
      "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
      "set_title", "set_tooltip", "set_visible"}},
    // Notices are raised by the native side; the page asks nothing of the service.
    {"notification",
     {"batch", "cancel", "check_permissions", "create_channel", "delete_channel", "get_active",
      "get_pending", "is_permission_granted", "list_channels", "notify", "permission_state",
      "register_action_types", "register_listener", "remove_active", "request_permission", "show"}},
    // Opening addresses is the opener's whole use here; no file is shown in a file manager.
    {"opener", {"reveal_item_in_dir"}},
    // The services that take paths resolve them themselves.
    {"path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"}},
    // One window with one web view, which the page only drags (start_dragging is routed).
    {"webview",
     {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"window",
     {"activity_name",      "available_monitors", "current_monitor", "cursor_position",
      "get_all_windows",    "inner_position",     "inner_size",      "internal_toggle_maximize",
      "is_always_on_top",   "is_closable",        "is_decorated",    "is_enabled",
      "is_focused",         "is_fullscreen",      "is_maximizable",  "is_maximized",
      "is_minimizable",     "is_minimized",       "is_resizable",    "is_visible",
      "monitor_from_point", "outer_position",     "outer_size",      "primary_monitor",
      "scale_factor",       "scene_identifier",   "theme",           "title"}},
};

std::set<std::string> left_out_keys() {
  std::set<std::string> keys;
  for (const auto& [service, commands] : kLeftOut)
    for (const char* command : commands)
      keys.insert(std::string("plugin:") + service + "|" + command);
  return keys;
}

std::vector<tools::PermissionManifest> permission_manifests() {
  std::vector<tools::PermissionManifest> manifests;
  const fs::path root = fs::path(QUVO_SOURCE_ROOT) / "manifest/permissions";
  for (const char* folder : {"services", "device-plugins"}) {
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      std::ifstream in(entry.path());
      auto manifest = tools::parse_permission_manifest(json::parse(in));
      if (!manifest) throw std::runtime_error(entry.path().string() + ": " + manifest.error());
      manifests.push_back(std::move(*manifest));
    }
  }
  return manifests;
}

// Every key the permission files can grant or deny, resolved as the build resolves the window's:
// one capability that takes every permission of every service.
std::set<std::string> grantable_keys() {
  const auto manifests = permission_manifests();
  tools::Capability everything{"everything", {"main"}, {}, true, {}};
  for (const auto& manifest : manifests)
    for (const auto& [identifier, permission] : manifest.permissions)
      everything.permissions.push_back(manifest.name + ":" + identifier);
  auto table = tools::resolve_grants(manifests, {everything});
  if (!table) throw std::runtime_error(table.error());
  std::set<std::string> keys;
  for (const auto* map : {&table->allowed, &table->denied})
    for (const auto& [key, grants] : *map) keys.insert(key);
  return keys;
}

// The services as start-up registers them, and the vault its setup step adds.
std::vector<core::Plugin> routed_plugins() {
  tests::FakeMainContext main;
  core::Builder builder;
  app::register_services(builder);
  core::App application(
      std::move(builder), nullptr, [](std::string_view, const core::Caller&) { return false; },
      main);
  std::vector<core::Plugin> plugins = application.plugins();
  const fs::path nowhere = fs::temp_directory_path() / "quvo-grant-routes";
  plugins.push_back(shell::services::make_vault_plugin(nowhere / "vault.salt", nowhere));
  return plugins;
}

std::set<std::string> plugin_keys(const std::vector<core::Plugin>& plugins) {
  std::set<std::string> keys;
  for (const auto& plugin : plugins)
    for (const auto& command : plugin.commands)
      keys.insert("plugin:" + plugin.name + "|" + command.name);
  return keys;
}

// What a granted key may reach: a service's command, or (were the application's own commands
// ever listed) one of the dispatcher's by its bare name.
std::set<std::string> routed_keys() {
  std::set<std::string> keys = plugin_keys(routed_plugins());
  for (const auto& command : app::command_table(app::platform_command_seams()))
    keys.insert(command.name);
  return keys;
}

TEST(GrantRoutes, EveryRoutedServiceCommandHasAGrantKey) {
  const std::set<std::string> grantable = grantable_keys();
  for (const auto& key : plugin_keys(routed_plugins()))
    EXPECT_TRUE(grantable.contains(key))
        << key << " is routed, but no permission file names it, so no page can be granted it";
}

TEST(GrantRoutes, EveryGrantNamesARoutedCommand) {
  const std::set<std::string> routed = routed_keys();
  const std::set<std::string> left_out = left_out_keys();
  for (const auto& [key, grants] : grant_table().allowed) {
    if (left_out.contains(key)) continue;
    EXPECT_TRUE(routed.contains(key))
        << key << " is granted, but nothing routes it; route it, take it out of the grants or "
        << "list it among the commands left out";
  }
}

// The list names only grants that still exist and still go unrouted, so it cannot hide a command
// that has since been routed or dropped.
TEST(GrantRoutes, EveryCommandLeftOutIsGrantedAndUnrouted) {
  const std::set<std::string> routed = routed_keys();
  const auto allowed = grant_table().allowed;
  for (const auto& key : left_out_keys()) {
    EXPECT_TRUE(allowed.contains(key)) << key << " is no longer granted";
    EXPECT_FALSE(routed.contains(key)) << key << " is routed now";
  }
}

}  // namespace
}  // namespace quvo::manifest

// Grants and routes agree: every "plugin:" command a service routes can be granted, and every
// command the window is granted reaches something that answers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "shell/core/app.hpp"
#include "shell/core/builder.hpp"
#include "shell/services/device_secret/device_secret.hpp"
#include "shell/services/vault/vault.hpp"
#include "src/app/dispatch/command_tables.hpp"
#include "src/app/startup/app_manifest.hpp"
#include "src/app/startup/services.hpp"
#include "tests/fakes/core/fake_main_context.hpp"
#include "tools/manifest_gen/grant_resolver.hpp"
#include "tools/manifest_gen/permission_data.hpp"

namespace quvo::manifest {
namespace {

namespace core = shell::core;
namespace fs = std::filesystem;
using nlohmann::json;

// Granted by default sets that come whole with their services, for commands this program leaves
// out on purpose: a page that calls one is answered "Command ... not found". The exact set of
// grants is pinned by the grant table's own test, so nothing joins these unnoticed.
const std::map<std::string, const char*> kServicesLeftOut = {
    {"app", "the page learns what it needs of the application from the bridge's settings"},
    {"global-shortcut", "the one shortcut, the listening toggle, is registered natively"},
    {"image", "the tray, its icon and the menus are built natively at start-up"},
    {"menu", "the tray, its icon and the menus are built natively at start-up"},
    {"tray", "the tray, its icon and the menus are built natively at start-up"},
    {"notification", "notices are raised by the native side; the page asks nothing of it"},
    {"path", "the services that take paths resolve them themselves"},
    {"webview", "one window with one web view, which the page does not inspect"},
    {"window", "the page only drags its undecorated window (start_dragging is routed)"},
};

const std::map<std::string, const char*> kCommandsLeftOut = {
    {"plugin:opener|reveal_item_in_dir", "no file is shown in a file manager; URLs only"},
};

std::string service_of(const std::string& key) {
  const auto start = key.find(':') + 1;
  return key.substr(start, key.find('|') - start);
}

// An unrouted grant of a service left out, or a command left out by name.
bool is_left_out(const std::string& key, const std::set<std::string>& routed) {
  if (kCommandsLeftOut.contains(key)) return true;
  return kServicesLeftOut.contains(service_of(key)) && !routed.contains(key);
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

// The services as start-up registers them, and the vault and device secret its setup step adds.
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
  plugins.push_back(shell::services::make_device_secret_plugin(
      {{nullptr, {}, "", nowhere / "secret"}, {nullptr, {}, "", nowhere / "earlier"}}));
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
  for (const auto& [key, grants] : grant_table().allowed) {
    if (is_left_out(key, routed)) continue;
    EXPECT_TRUE(routed.contains(key))
        << key << " is granted, but nothing routes it; route it, take it out of the grants or "
        << "list it among the commands left out";
  }
}

// The lists name only what is still granted and, by name, still unrouted, so they cannot hide a
// command that has since been routed or dropped.
TEST(GrantRoutes, EveryCommandLeftOutIsGrantedAndUnrouted) {
  const std::set<std::string> routed = routed_keys();
  const auto allowed = grant_table().allowed;
  for (const auto& [key, why] : kCommandsLeftOut) {
    EXPECT_TRUE(allowed.contains(key)) << key << " is no longer granted (left out: " << why << ")";
    EXPECT_FALSE(routed.contains(key)) << key << " is routed now (left out: " << why << ")";
  }
  std::set<std::string> granted_services;
  for (const auto& [key, grants] : allowed) granted_services.insert(service_of(key));
  for (const auto& [service, why] : kServicesLeftOut)
    EXPECT_TRUE(granted_services.contains(service))
        << service << " is no longer granted (left out: " << why << ")";
}

}  // namespace
}  // namespace quvo::manifest

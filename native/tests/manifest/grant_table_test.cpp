// The generated permission table: exactly the granted keys, all for the local window "main", and
// the opener's URL scope.
#include "src/app/startup/app_manifest.hpp"

#include "shell/core/ipc/acl.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace quvo::manifest {
namespace {

namespace core = shell::core;
using nlohmann::json;

std::set<std::string> keys_of(const std::string& service,
                              const std::vector<std::string>& commands) {
  std::set<std::string> keys;
  for (const auto& command : commands) keys.insert("plugin:" + service + "|" + command);
  return keys;
}

std::set<std::string> expected_keys() {
  std::set<std::string> keys;
  const std::vector<std::pair<std::string, std::vector<std::string>>> services = {
      {"app",
       {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
        "supports_multiple_windows", "toolkit_version", "version"}},
      {"deep-link", {"get_current"}},
      {"dialog", {"open"}},
      {"event", {"emit", "emit_to", "listen", "unlisten"}},
      {"fs", {"read_file", "read_text_file"}},
      {"global-shortcut", {"is_registered", "register", "unregister"}},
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
      {"device-secret", {"forget", "forget_earlier", "get"}},
      {"notification",
       {"batch", "cancel", "check_permissions", "create_channel", "delete_channel", "get_active",
        "get_pending", "is_permission_granted", "list_channels", "notify", "permission_state",
        "register_action_types", "register_listener", "remove_active", "request_permission",
        "show"}},
      {"opener", {"open_url", "reveal_item_in_dir"}},
      {"path",
       {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
        "resolve_directory"}},
      {"resources", {"close"}},
      {"sql", {"close", "execute", "is_read_only", "load", "select", "take_damaged"}},
      {"tray",
       {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
        "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
        "set_title", "set_tooltip", "set_visible"}},
      {"updater", {"check", "download", "download_and_install", "install"}},
      {"webview",
       {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
      {"window",
       {"activity_name",
        "available_monitors",
        "current_monitor",
        "cursor_position",
        "get_all_windows",
        "inner_position",
        "inner_size",
        "internal_toggle_maximize",
        "is_always_on_top",
        "is_closable",
        "is_decorated",
        "is_enabled",
        "is_focused",
        "is_fullscreen",
        "is_maximizable",
        "is_maximized",
        "is_minimizable",
        "is_minimized",
        "is_resizable",
        "is_visible",
        "monitor_from_point",
        "outer_position",
        "outer_size",
        "primary_monitor",
        "scale_factor",
        "scene_identifier",
        "start_dragging",
        "theme",
        "title"}},
  };
  for (const auto& [service, commands] : services) keys.merge(keys_of(service, commands));
  return keys;
}

TEST(GrantTable, GrantsExactlyTheListedCommands) {
  const core::GrantTable table = grant_table();
  std::set<std::string> granted;
  for (const auto& [key, grants] : table.allowed) granted.insert(key);
  EXPECT_EQ(granted.size(), 131u);
  EXPECT_EQ(granted, expected_keys());
}

TEST(GrantTable, EveryGrantIsTheLocalMainWindowWithoutScope) {
  const core::GrantTable table = grant_table();
  for (const auto& [key, grants] : table.allowed) {
    ASSERT_EQ(grants.size(), 1u) << key;
    EXPECT_EQ(grants[0],
              (core::CommandGrant{std::nullopt, {"main"}, {}, core::ExecutionContext::Local}))
        << key;
  }
  EXPECT_TRUE(table.denied.empty());
  EXPECT_TRUE(table.command_scopes.empty());
  EXPECT_FALSE(table.has_app_acl);
}

TEST(GrantTable, NoDevicePluginVaultOrLogCommandIsGranted) {
  const core::GrantTable table = grant_table();
  for (const char* service :
       {"audio-capture", "contacts", "healthkit", "messages", "passkeys", "vault", "log"}) {
    const std::string prefix = std::string("plugin:") + service + "|";
    for (const auto& [key, grants] : table.allowed) {
      EXPECT_FALSE(key.starts_with(prefix)) << key;
    }
  }
}

TEST(GrantTable, OnlyTheOpenerHasAGlobalScopeOfFourUrlPatterns) {
  const core::GrantTable table = grant_table();
  ASSERT_EQ(table.global_scopes.size(), 1u);
  const core::Scope& opener = table.global_scopes.at("opener");
  EXPECT_EQ(opener.allow, (std::vector<json>{{{"url", "mailto:*"}},
                                             {{"url", "tel:*"}},
                                             {{"url", "http://*"}},
                                             {{"url", "https://*"}}}));
  EXPECT_TRUE(opener.deny.empty());
}

struct CallCase {
  const char* key;
  core::Caller caller;
  bool allowed;
};

void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.key << " from " << c.caller.window_label;
}

class MainWindowCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(MainWindowCall, IsDecidedByTheTable) {
  const core::Acl acl(grant_table());
  EXPECT_EQ(acl.allows(GetParam().key, GetParam().caller), GetParam().allowed) << GetParam().key;
}

const core::Caller kMain{"main", "main", true};

INSTANTIATE_TEST_SUITE_P(
    GrantTable, MainWindowCall,
    ::testing::Values(
        CallCase{"plugin:sql|select", kMain, true}, CallCase{"plugin:sql|execute", kMain, true},
        CallCase{"plugin:window|start_dragging", kMain, true},
        CallCase{"plugin:opener|open_url", kMain, true},
        CallCase{"plugin:device-secret|get", kMain, true},
        CallCase{"plugin:device-secret|forget_earlier", kMain, true},
        CallCase{"plugin:device-secret|get", core::Caller{"main", "main", false}, false},
        CallCase{"plugin:window|close", kMain, false},
        CallCase{"plugin:window|set_size", kMain, false},
        CallCase{"plugin:fs|write_text_file", kMain, false},
        CallCase{"plugin:dialog|save", kMain, false},
        CallCase{"plugin:deep-link|register", kMain, false},
        CallCase{"plugin:contacts|request_contacts_permission", kMain, false},
        CallCase{"plugin:passkeys|passkey_is_available", kMain, false},
        CallCase{"plugin:vault|initialize", kMain, false}, CallCase{"plugin:log|log", kMain, false},
        CallCase{"plugin:sql|select", core::Caller{"settings", "settings", true}, false},
        CallCase{"plugin:sql|select", core::Caller{"main", "main", false}, false}));

class OpenerUrl : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(OpenerUrl, FollowsTheOpenerScope) {
  const core::Acl acl(grant_table());
  ASSERT_NE(acl.global_scope("opener"), nullptr);
  EXPECT_EQ(core::url_scope_allows(*acl.global_scope("opener"), GetParam().first),
            GetParam().second)
      << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(GrantTable, OpenerUrl,
                         ::testing::Values(std::pair{"https://quvo.app/pricing", true},
                                           std::pair{"http://localhost:8080/", true},
                                           std::pair{"mailto:hello@quvo.app", true},
                                           std::pair{"tel:+15551234567", true},
                                           std::pair{"file:///etc/passwd", false},
                                           std::pair{"quvo://auth/callback?token=x", false},
                                           std::pair{"javascript:alert(1)", false},
                                           std::pair{"ftp://example.com/", false},
                                           std::pair{"HTTPS://EXAMPLE.COM", false},
                                           std::pair{"https:example.com", false}));

}  // namespace
}  // namespace quvo::manifest

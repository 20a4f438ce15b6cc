// Resolving capabilities through permission manifests: nesting, scopes, denials and bad references.
#include "tools/manifest_gen/grant_resolver.hpp"

#include "tools/manifest_gen/permission_data.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace quvo::tools {
namespace {

namespace core = shell::core;
using nlohmann::json;

PermissionManifest manifest(const char* text) {
  auto parsed = parse_permission_manifest(json::parse(text));
  if (!parsed) ADD_FAILURE() << parsed.error();
  return std::move(parsed).value();
}

Capability capability(const char* text) {
  auto parsed = parse_capability(json::parse(text));
  if (!parsed) ADD_FAILURE() << parsed.error();
  return std::move(parsed).value();
}

std::vector<PermissionManifest> manifests() {
  return {
      manifest(
          R"({"name": "core", "sets": {"default": ["core:window:default", "core:app:default"]}})"),
      manifest(R"({"name": "core:window", "commands": ["close", "start_dragging", "title"],
                   "sets": {"default": ["allow-title"]}})"),
      manifest(R"({"name": "core:app", "commands": ["version"],
                   "sets": {"default": ["allow-version", "core:window:allow-title"]}})"),
      manifest(R"({"name": "opener", "commands": ["open_url"],
                   "permissions": {"allow-web": {"scope": {"allow": [{"url": "https://*"}]}},
                                   "allow-mail": {"scope": {"allow": [{"url": "mailto:*"}],
                                                            "deny": [{"url": "mailto:x@*"}]}},
                                   "allow-open-docs": {"commands": {"allow": ["open_url"]},
                                                       "scope": {"allow": [{"url": "https://docs/*"}]}}},
                   "sets": {"default": ["allow-open-url", "allow-web", "allow-mail"],
                            "loop-a": ["loop-b"], "loop-b": ["loop-a"]}})"),
  };
}

core::GrantTable resolve(const char* capability_text) {
  auto table = resolve_grants(manifests(), {capability(capability_text)});
  if (!table) ADD_FAILURE() << table.error();
  return std::move(table).value();
}

TEST(GrantResolver, NestedSetsAcrossManifestsGiveOneGrantPerCommand) {
  const core::GrantTable table =
      resolve(R"({"identifier": "c", "windows": ["main"], "permissions": ["core:default"]})");
  ASSERT_EQ(table.allowed.size(), 2u);
  // Reached through both core:window's and core:app's default sets, but granted once.
  ASSERT_EQ(table.allowed.at("plugin:window|title").size(), 1u);
  EXPECT_EQ(table.allowed.at("plugin:window|title")[0],
            (core::CommandGrant{std::nullopt, {"main"}, {}, core::ExecutionContext::Local}));
  EXPECT_TRUE(table.allowed.contains("plugin:app|version"));
}

TEST(GrantResolver, ScopeOnlyPermissionsWidenTheServicesGlobalScope) {
  const core::GrantTable table =
      resolve(R"({"identifier": "c", "windows": ["main"], "permissions": ["opener:default"]})");
  EXPECT_TRUE(table.allowed.contains("plugin:opener|open_url"));
  EXPECT_TRUE(table.command_scopes.empty());
  const core::Scope& scope = table.global_scopes.at("opener");
  EXPECT_EQ(scope.allow, (std::vector<json>{{{"url", "https://*"}}, {{"url", "mailto:*"}}}));
  EXPECT_EQ(scope.deny, (std::vector<json>{{{"url", "mailto:x@*"}}}));
}

TEST(GrantResolver, ScopedCommandPermissionsGetANumberedCommandScope) {
  const core::GrantTable table = resolve(
      R"({"identifier": "c", "windows": ["main"], "permissions": ["opener:allow-open-docs"]})");
  const auto& grants = table.allowed.at("plugin:opener|open_url");
  ASSERT_EQ(grants.size(), 1u);
  ASSERT_TRUE(grants[0].scope_id.has_value());
  EXPECT_EQ(table.command_scopes.at(*grants[0].scope_id).allow,
            (std::vector<json>{{{"url", "https://docs/*"}}}));
}

TEST(GrantResolver, DenyPermissionsFillTheDeniedMap) {
  const core::GrantTable table = resolve(
      R"({"identifier": "c", "webviews": ["panel"], "local": false,
          "permissions": ["core:window:deny-close"]})");
  EXPECT_TRUE(table.allowed.empty());
  EXPECT_EQ(table.denied.at("plugin:window|close")[0],
            (core::CommandGrant{std::nullopt, {}, {"panel"}, core::ExecutionContext::Remote}));
}

TEST(GrantResolver, UnderscoresBecomeHyphensInPermissionNames) {
  const core::GrantTable table = resolve(
      R"({"identifier": "c", "windows": ["main"], "permissions": ["core:window:allow-start-dragging"]})");
  EXPECT_TRUE(table.allowed.contains("plugin:window|start_dragging"));
}

class BadReference : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(BadReference, IsAnErrorNamingIt) {
  const std::string text =
      std::string(R"({"identifier": "c", "windows": ["main"], "permissions": [")") +
      GetParam().first + "\"]}";
  auto table = resolve_grants(manifests(), {capability(text.c_str())});
  ASSERT_FALSE(table);
  EXPECT_NE(table.error().find(GetParam().second), std::string::npos) << table.error();
}

INSTANTIATE_TEST_SUITE_P(
    GrantResolver, BadReference,
    ::testing::Values(
        std::pair{"sql:default", "unknown permission manifest in sql:default"},
        std::pair{"opener:allow-everything", "unknown permission opener:allow-everything"},
        std::pair{"core:window:allow_close", "unknown permission core:window:allow_close"},
        std::pair{"opener:loop-a", "cycle"}, std::pair{"allow-title", "names no service"}));

TEST(PermissionData, UnknownKeysAndCollisionsAreRefused) {
  EXPECT_FALSE(parse_permission_manifest(json::parse(R"({"name": "x", "comands": ["a"]})")));
  EXPECT_FALSE(parse_permission_manifest(
      json::parse(R"({"name": "x", "commands": ["a"], "sets": {"allow-a": []}})")));
  EXPECT_FALSE(parse_permission_manifest(
      json::parse(R"({"name": "x", "permissions": {"p": {"commands": {"allowed": ["a"]}}}})")));
  EXPECT_FALSE(parse_capability(json::parse(R"({"identifier": "c", "permissions": []})")));
  EXPECT_FALSE(
      parse_capability(json::parse(R"({"identifier": "c", "windows": ["main"], "local": "yes"})")));
  EXPECT_FALSE(resolve_grants({manifest(R"({"name": "x"})"), manifest(R"({"name": "x"})")}, {}));
}

}  // namespace
}  // namespace quvo::tools

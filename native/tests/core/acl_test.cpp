// Permission checks: denied before allowed, local pages only, window and web-view label globs, and
// the URL scope with deny winning.
#include "shell/core/ipc/acl.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace quvo::shell::core {
namespace {

using nlohmann::json;

// Tests permission decisions against one small grant table, and the two matchers glob_matches and
// url_scope_allows separately. A command key and a Caller go into Acl::allows, which answers yes
// or no. Each decision case builds its own Acl through fixture_acl, so no state passes between
// cases, but a change to that table affects all of them.
CommandGrant for_window(std::string pattern) {
  return {std::nullopt, {std::move(pattern)}, {}};
}

Acl fixture_acl() {
  GrantTable table;
  table.allowed["plugin:sql|select"] = {for_window("main")};
  table.allowed["plugin:sql|execute"] = {for_window("main")};
  // The second list holds window patterns and the third web-view patterns. With no window pattern,
  // this grant matches by web-view label alone: panel-left inside window tools passes, while a
  // window named panel-left with web view main does not.
  table.allowed["plugin:tray|new"] = {CommandGrant{std::nullopt, {}, {"panel-*"}}};
  // One matching grant is enough, so either window may use this command.
  table.allowed["plugin:window|title"] = {for_window("settings"), for_window("main")};
  // This grant helps nobody: a local page is not in the remote context, and a page that is not
  // local is refused anyway.
  table.allowed["plugin:fs|read_file"] = {
      CommandGrant{std::nullopt, {"main"}, {}, ExecutionContext::Remote}};
  // The same key and window are also in the allowed table, so this entry shows that a denial wins.
  table.denied["plugin:sql|execute"] = {for_window("main")};
  // Global scopes are keyed by the service name, not by a full command key. The first list allows
  // and the second denies.
  table.global_scopes["opener"] = Scope({json{{"url", "https://*"}}}, {});
  return Acl(std::move(table));
}

struct AclCase {
  const char* name;
  const char* key;
  Caller caller;
  bool allowed;
};

// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside the type;
// without it, failures would show raw bytes.
void PrintTo(const AclCase& c, std::ostream* out) {
  *out << c.key << " from " << c.caller.window_label;
}

class AclDecision : public ::testing::TestWithParam<AclCase> {};

TEST_P(AclDecision, IsAsExpected) {
  EXPECT_EQ(fixture_acl().allows(GetParam().key, GetParam().caller), GetParam().allowed);
}

// Window label, web-view label, and whether the page is local.
const Caller kMain{"main", "main", true};

// The name field becomes part of the test's name, so it must be unique in this table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Acl, AclDecision,
    ::testing::Values(
        AclCase{"Granted", "plugin:sql|select", kMain, true},
        AclCase{"DeniedWinsOverAllowed", "plugin:sql|execute", kMain, false},
        AclCase{"UnknownKey", "plugin:sql|drop", kMain, false},
        AclCase{"KeyIsCaseSensitive", "plugin:SQL|select", kMain, false},
        AclCase{"NonLocalPage", "plugin:sql|select", Caller{"main", "main", false}, false},
        AclCase{"OtherWindow", "plugin:sql|select", Caller{"settings", "settings", true}, false},
        AclCase{"WindowLabelIsNotAPrefix", "plugin:sql|select", Caller{"main2", "", true}, false},
        AclCase{"AnyOfSeveralGrants", "plugin:window|title", Caller{"settings", "", true}, true},
        AclCase{"WebViewPattern", "plugin:tray|new", Caller{"tools", "panel-left", true}, true},
        AclCase{"WebViewPatternMiss", "plugin:tray|new", Caller{"panel-left", "main", true}, false},
        AclCase{"RemoteGrantNeverMatches", "plugin:fs|read_file", kMain, false},
        AclCase{"RemoteGrantNeverMatchesRemotePages", "plugin:fs|read_file",
                Caller{"main", "main", false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Acl, GlobalScopeByServiceName) {
  const Acl acl = fixture_acl();
  // Must be an assertion that stops the test, because the next line dereferences the pointer.
  ASSERT_NE(acl.global_scope("opener"), nullptr);
  EXPECT_EQ(acl.global_scope("opener")->allow.size(), 1u);
  // The service fs has a grant but no scope, and the answer for that is a null pointer.
  EXPECT_EQ(acl.global_scope("fs"), nullptr);
}

struct GlobCase {
  const char* pattern;
  const char* text;
  bool matches;
};

void PrintTo(const GlobCase& c, std::ostream* out) {
  *out << c.pattern << " ~ " << c.text;
}

class Glob : public ::testing::TestWithParam<GlobCase> {};

TEST_P(Glob, Matches) {
  EXPECT_EQ(glob_matches(GetParam().pattern, GetParam().text), GetParam().matches)
      << GetParam().pattern << " ~ " << GetParam().text;
}

// The star is the only wildcard and matches any run of characters, including none and slashes; a
// question mark is literal. The whole text must match, so a*b refuses abc, and a*a*a needs at
// least three letters.
INSTANTIATE_TEST_SUITE_P(
    Acl, Glob,
    ::testing::Values(GlobCase{"main", "main", true}, GlobCase{"main", "mai", false},
                      GlobCase{"main", "main ", false}, GlobCase{"*", "", true},
                      GlobCase{"*", "anything/at/all", true}, GlobCase{"a*b", "ab", true},
                      GlobCase{"a*b", "a/x/b", true}, GlobCase{"a*b", "abc", false},
                      GlobCase{"*b*b", "abab", true}, GlobCase{"a*a*a", "aa", false},
                      GlobCase{"a*a*a", "aaa", true}, GlobCase{"?", "a", false},
                      GlobCase{"", "", true}, GlobCase{"", "a", false}));

struct UrlCase {
  const char* url;
  bool allowed;
};

void PrintTo(const UrlCase& c, std::ostream* out) {
  *out << c.url;
}

class UrlScope : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlScope, DenyWins) {
  // The path entry must not count for URLs: its star would let http, file and even the empty text
  // through.
  const Scope scope({json{{"url", "https://*"}}, json{{"url", "mailto:*"}}, json("https://*"),
                     json{{"path", "*"}}},
                    {json{{"url", "https://blocked.example/*"}}});
  EXPECT_EQ(url_scope_allows(scope, GetParam().url), GetParam().allowed) << GetParam().url;
}

// The blocked.example address matches the allowed https pattern as well, so only the deny list can
// refuse it.
INSTANTIATE_TEST_SUITE_P(Acl, UrlScope,
                         ::testing::Values(UrlCase{"https://example.com/a?b", true},
                                           UrlCase{"mailto:someone@example.com", true},
                                           UrlCase{"https://blocked.example/page", false},
                                           UrlCase{"http://example.com", false},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"", false}));

}  // namespace
}  // namespace quvo::shell::core

// The opener's scope and what reaches the desktop's handler.
#include "shell/services/opener.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Sends addresses through the opener plugin's open_url command and watches what reaches the launch
// handler. A recording lambda stands in for the desktop's handler, so nothing is really opened.
// The parameterized test pairs each address with whether it may pass, and the last test covers the
// "with" argument and a handler that fails.
struct UrlCase {
  std::string url;
  bool is_opened;
};

class OpenUrl : public testing::TestWithParam<UrlCase> {};

// The scope is the real permission table's: mailto, tel, http and https.
TEST_P(OpenUrl, OpensOnlyAddressesInTheOpenersScope) {
  // Declared before the app because the handler holds a reference to it and must not outlive it.
  std::vector<std::string> launched;
  tests::WindowlessApp app({make_opener_plugin([&launched](const std::string& uri) {
                             launched.push_back(uri);
                             return core::Result<void>();
                           })},
                           tests::service_setup());
  auto answer = app.call("plugin:opener|open_url", {{"url", GetParam().url}});
  if (GetParam().is_opened) {
    EXPECT_FALSE(answer.is_error()) << answer.text;
    EXPECT_EQ(launched, std::vector<std::string>{GetParam().url});
  } else {
    // The refusal repeats the address as given, so the empty address leaves the text ending in a
    // space.
    EXPECT_EQ(answer.text, "Not allowed to open url " + GetParam().url);
    EXPECT_TRUE(launched.empty());
  }
}

// The refused rows include near misses: "https:/example.com" has an allowed scheme but only one
// slash, and "/etc/passwd" has no scheme at all.
INSTANTIATE_TEST_SUITE_P(
    Scope, OpenUrl,
    testing::Values(UrlCase{"https://example.com/a?b=c", true}, UrlCase{"http://example.com", true},
                    UrlCase{"mailto:someone@example.com", true}, UrlCase{"tel:+15551234", true},
                    UrlCase{"file:///etc/passwd", false},
                    UrlCase{"quvo://auth/callback?token=abc", false},
                    UrlCase{"javascript:alert(1)", false},
                    UrlCase{"quvo-app://localhost/talk", false}, UrlCase{"/etc/passwd", false},
                    UrlCase{"https:/example.com", false}, UrlCase{"", false}));

TEST(OpenUrlWith, RefusesANamedProgramAndPassesLaunchFailuresOn) {
  int launches = 0;
  tests::WindowlessApp app(
      {make_opener_plugin([&launches](const std::string&) -> core::Result<void> {
        ++launches;
        return core::fail("no handler for https");
      })},
      tests::service_setup());
  auto with = app.call("plugin:opener|open_url", {{"url", "https://example.com"}, {"with", "sh"}});
  EXPECT_EQ(with.text, "opening with a chosen program is not supported");
  // A count of zero shows the refusal comes before the handler is reached, not after a launch.
  EXPECT_EQ(launches, 0);
  // A null "with" counts as no program chosen: the call gets to the handler, whose own error text
  // comes back unchanged.
  auto failed =
      app.call("plugin:opener|open_url", {{"url", "https://example.com"}, {"with", nullptr}});
  EXPECT_EQ(failed.text, "no handler for https");
  EXPECT_EQ(launches, 1);
}

}  // namespace
}  // namespace quvo::shell::services

// Deep links: which arguments are links of our scheme, the launch links handed out once, and the
// links of later launches emitted to the page.
#include "shell/services/deep_link.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "tests/lifecycle/lifecycle_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Checks the link filter on its own through a table of cases, then the plugin inside a windowless
// app. The plugin gets its launch arguments when it is made and later launches through a shared
// SecondLaunches, which the test drives by hand. Setup has to run before a command is called or a
// launch delivered.
struct UrlCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> urls;
};

class DeepLinkUrls : public testing::TestWithParam<UrlCase> {};

// Only "quvo" is claimed here, so every expected list depends on that one scheme.
TEST_P(DeepLinkUrls, TakesExactlyTheArgumentsOfAClaimedScheme) {
  EXPECT_EQ(deep_link_urls(GetParam().args, {"quvo"}), GetParam().urls);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, DeepLinkUrls,
    testing::Values(
        UrlCase{"plain_launch", {"--automation"}, {}},
        UrlCase{"callback", {"quvo://auth/callback?token=abc"}, {"quvo://auth/callback?token=abc"}},
        UrlCase{"scheme_case", {"QUVO://auth/callback?token=A"}, {"QUVO://auth/callback?token=A"}},
        UrlCase{"several_in_order", {"quvo:one", "--x", "quvo://two"}, {"quvo:one", "quvo://two"}},
        UrlCase{"other_schemes",
                {"https://quvo.app/auth/callback?token=a", "quvox://a", "file:///quvo"},
                {}},
        UrlCase{"scheme_alone", {"quvo", "quvo:"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Parses the answer's text, so a JSON null comes back equal to json().
json current(tests::WindowlessApp& app) {
  auto answer = app.call("plugin:deep-link|get_current");
  EXPECT_FALSE(answer.is_error()) << answer.text;
  return json::parse(answer.text);
}

TEST(DeepLinkCurrent, HandsTheLaunchLinksOutOncePerProcess) {
  auto launches = std::make_shared<SecondLaunches>();
  tests::WindowlessApp app(
      {make_deep_link_plugin(launches,
                             {"--automation", "quvo://auth/callback?token=abc", "quvo://b"})},
      tests::lifecycle_setup());
  ASSERT_TRUE(app.app().setup_plugins());
  // "--automation" is left out and both links arrive in one list. This first call also uses them
  // up, which the next one relies on.
  EXPECT_EQ(current(app), json({"quvo://auth/callback?token=abc", "quvo://b"}));
  // A reloaded page asks again: the sign-in link is not replayed.
  EXPECT_EQ(current(app), json());
}

// "--x" is an argument but no link, so the answer is null and not an empty list.
TEST(DeepLinkCurrent, IsNullWhenTheProcessStartedWithoutALink) {
  tests::WindowlessApp app({make_deep_link_plugin(std::make_shared<SecondLaunches>(), {"--x"})},
                           tests::lifecycle_setup());
  ASSERT_TRUE(app.app().setup_plugins());
  EXPECT_EQ(current(app), json());
}

TEST(DeepLinkLaterLaunch, EmitsItsLinksAsOneListAndIgnoresAPlainLaunch) {
  auto launches = std::make_shared<SecondLaunches>();
  // Started with no arguments, so a link seen below can only come from a delivered launch.
  tests::WindowlessApp app({make_deep_link_plugin(launches, {})}, tests::lifecycle_setup());
  ASSERT_TRUE(app.app().setup_plugins());
  std::vector<json> payloads;
  app.handle().listen("deep-link://new-url",
                      [&](const json& payload) { payloads.push_back(payload); });
  auto handle = app.handle();

  // The first launch has no arguments and must add no payload. The second has two links and must
  // add one payload holding both, not one for each.
  launches->deliver(handle, {{}, "/"});
  launches->deliver(handle, {{"quvo://auth/callback?token=abc", "quvo://x"}, "/"});
  // Runs what the deliveries queued for the main thread before the payloads are compared.
  app.main.run_pending();

  EXPECT_EQ(payloads, std::vector<json>{json({"quvo://auth/callback?token=abc", "quvo://x"})});
  // Links of later launches are the event's alone: get_current stays empty.
  EXPECT_EQ(current(app), json());
}

}  // namespace
}  // namespace quvo::shell::services

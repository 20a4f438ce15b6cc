// Opening addresses and settings panes with the system's `open`, seen through a fake that
// records its argv.
#include "src/app/dispatch/open_url.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/core/application_context.hpp"
#include "shell/core/ipc/acl.hpp"
#include "src/app/speech/settings_panes.hpp"
#include "src/audio_capture/screen_recording_settings.hpp"
#include "tests/app/app_harness.hpp"
#include "tests/fakes/fake_tool_folder.hpp"

namespace quvo::app {
namespace {

using Calls = std::vector<std::vector<std::string>>;

class OpenTool : public testing::Test {
 protected:
  OpenTool() { tools.add_recording_tool("open"); }
  tests::FakeToolFolder tools;
};

class OpenedUrl : public OpenTool,
                  public testing::WithParamInterface<std::pair<const char*, bool>> {};

// The sentinel is always opened, so the fake has recorded what it will by the time it is seen.
TEST_P(OpenedUrl, FollowsTheOpenerScope) {
  AppHarness harness;
  const std::string url = GetParam().first;
  auto answer = harness.call("open_url", {{"url", url}});
  EXPECT_FALSE(answer.is_error());
  EXPECT_EQ(answer.text, "null");
  harness.call("open_url", {{"url", "https://quvo.app/sentinel"}});

  Calls expected = {{"https://quvo.app/sentinel"}};
  if (GetParam().second) expected.push_back({url});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(tools.calls("open", expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scope, OpenedUrl,
    testing::Values(std::pair{"https://example.com/a b?q=\"x\"&r='y'", true},
                    std::pair{"http://localhost:8080/", true},
                    std::pair{"mailto:sam@example.com?subject=Hi there", true},
                    std::pair{"tel:+1 555 0100", true}, std::pair{"file:///etc/passwd", false},
                    std::pair{"javascript:alert(1)", false},
                    std::pair{"quvo://auth/callback?token=x", false},
                    std::pair{"x-apple.systempreferences:com.apple.preference.security", false},
                    std::pair{"-a Calculator", false}, std::pair{"/usr/bin/xterm", false},
                    std::pair{"", false}));

TEST_F(OpenTool, NothingOpensWithoutAScope) {
  const shell::core::Scope https_only({nlohmann::json{{"url", "https://*"}}}, {});
  open_url("https://quvo.app/", nullptr);
  open_url("https://quvo.app/sentinel", &https_only);
  EXPECT_EQ(tools.calls("open", 1), (Calls{{"https://quvo.app/sentinel"}}));
}

TEST_F(OpenTool, SettingsPanesOpenTheirAddressAsTheOnlyArgument) {
  open_mic_settings();
  EXPECT_EQ(
      tools.calls("open", 1),
      (Calls{{"x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"}}));
  audio_capture::open_screen_recording_settings();
  EXPECT_EQ(
      tools.calls("open", 2),
      (Calls{{"x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"},
             {"x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture"}}));
}

}  // namespace
}  // namespace quvo::app

// Do Not Disturb: reading defaults' answer, running defaults, and the defaults stand-in.
#include "src/app/connectors/focus.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "tests/connectors/fake_tools.hpp"

namespace quvo::app {
namespace {

constexpr char kOn[] = R"({"active":true,"mode":"Do Not Disturb"})";
constexpr char kOff[] = R"({"active":false,"mode":"none"})";

struct OutputCase {
  std::string output;
  const char* answer;
};

class FocusStatusText : public testing::TestWithParam<OutputCase> {};

TEST_P(FocusStatusText, IsOnOnlyForASingleOne) {
  EXPECT_EQ(focus_status_text(GetParam().output), GetParam().answer);
}

// The trimmed output must be exactly 1: "11" and "1 1" start with it and still mean off, as does
// empty output.
INSTANTIATE_TEST_SUITE_P(Outputs, FocusStatusText,
                         testing::Values(OutputCase{"1\n", kOn}, OutputCase{"1", kOn},
                                         OutputCase{" \t1\r\n", kOn}, OutputCase{"0\n", kOff},
                                         OutputCase{"", kOff}, OutputCase{"11\n", kOff},
                                         OutputCase{"true\n", kOff}, OutputCase{"1 1", kOff}));

class GetFocusMode : public testing::Test {
 protected:
  tests::FakeTools tools_;
};

TEST_F(GetFocusMode, ReadsTheDoNotDisturbKeyAndIgnoresTheExitStatus) {
  // Exit status 1 comes with a usable "1", which must still read as on.
  tools_.add_printing("defaults", "1\n", 1);
  EXPECT_EQ(get_focus_mode(), kOn);
  EXPECT_EQ(tools_.argv("defaults"),
            (std::vector<std::string>{"-currentHost", "read", "com.apple.controlcenter",
                                      "DoNotDisturb"}));
}

TEST_F(GetFocusMode, IsOffWhenDefaultsCannotStart) {
  EXPECT_EQ(get_focus_mode(), kOff);
}

// The stand-in asks the desktop's notification setting through gsettings.
class DefaultsStandIn : public testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    ::setenv("PATH", (fake_desktop_.folder().string() + ":" + saved_path_).c_str(), 1);
    ::setenv("QUVO_TOOLS_DIR", QUVO_SOURCE_ROOT "/native/src/platform/tools", 1);
  }
  void TearDown() override { ::setenv("PATH", saved_path_.c_str(), 1); }

  tests::FakeTools fake_desktop_;
  std::string saved_path_;
};

// The setting is inverted: banners hidden (false) means focus is on. A failed `gsettings` with no
// output counts as off.
TEST_F(DefaultsStandIn, IsOnWhenTheDesktopShowsNoBanners) {
  fake_desktop_.add_printing("gsettings", "false\n");
  EXPECT_EQ(get_focus_mode(), kOn);
  EXPECT_EQ(fake_desktop_.argv("gsettings"),
            (std::vector<std::string>{"get", "org.gnome.desktop.notifications", "show-banners"}));
  fake_desktop_.add_printing("gsettings", "true\n");
  EXPECT_EQ(get_focus_mode(), kOff);
  fake_desktop_.add_printing("gsettings", "", 1);
  EXPECT_EQ(get_focus_mode(), kOff);
}

}  // namespace
}  // namespace quvo::app

// The stand-in `open` as the commands start it: one address, handed on to the desktop's handler
// or, for a settings pane, to what this desktop has instead.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/runtime/process.hpp"
#include "tests/fakes/fake_tool_folder.hpp"

namespace quvo::platform {
namespace {

namespace runtime = shell::runtime;

const std::string kOpen = std::string(QUVO_SOURCE_ROOT) + "/native/src/platform/tools/open";
// The two panes differ only after the question mark, so that part has to be read to tell them
// apart.
const std::string kMicrophonePane =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone";
const std::string kScreenPane =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";

struct OpenCase {
  const char* label;
  std::vector<std::string> args;
  std::vector<std::string> desktop_tools;  // what this desktop has installed
  int exit_code;
  std::string handed_to;  // the tool `open` hands on to, if any
  std::vector<std::string> handed_args;
  std::string message;  // part of what `open` says on standard error
};

// gtest finds this by name and argument type, and prints the label instead of the object's raw
// bytes.
void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << c.label;
}

class OpenStandIn : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenStandIn, HandsOnOneAddress) {
  const auto& c = GetParam();
  tests::FakeToolFolder desktop;
  for (const auto& tool : c.desktop_tools) desktop.add_recording_tool(tool);
  // This path holds slashes, so the PATH set below plays no part in finding it.
  std::vector<std::string> argv = {kOpen};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  runtime::SpawnOptions options;
  // The fake folder is the whole PATH: a real xdg-open on the machine is not found through it, and
  // a tool the row leaves out counts as not installed.
  options.environment = {{"PATH", desktop.path().string()}};

  auto run = runtime::run(argv, options);
  // Only a failed start is an error here. A non-zero exit still gives a result, so the code is
  // checked on its own.
  ASSERT_TRUE(run) << run.error();
  EXPECT_EQ(run->status.code, c.exit_code) << run->stderr_text;
  // An empty message is found at position 0 of any text, so such rows ask nothing of standard
  // error.
  EXPECT_NE(run->stderr_text.find(c.message), std::string::npos) << run->stderr_text;
  for (const auto& tool : c.desktop_tools) {
    const auto calls = desktop.calls(tool, 0, 0);
    // With an empty handed_to no tool matches, so each installed one must show no calls. A match
    // must show exactly one call with these arguments.
    if (tool == c.handed_to)
      EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{c.handed_args})) << tool;
    else
      EXPECT_TRUE(calls.empty()) << tool;
  }
}

// The first two addresses hold spaces and an ampersand and must arrive as one unchanged argument.
// The microphone pane goes to gnome-control-center even when pavucontrol is there, then to
// pavucontrol, and fails when only xdg-open is left. The screen pane fails even with
// gnome-control-center present.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenStandIn,
    testing::Values(
        OpenCase{"web_address",
                 {"https://example.com/a b?x=\"1\"&y='2'"},
                 {"xdg-open"},
                 0,
                 "xdg-open",
                 {"https://example.com/a b?x=\"1\"&y='2'"},
                 ""},
        OpenCase{"text_message",
                 {"sms:+1 555 0100&body=Hi%20there%20%26%20bye"},
                 {"xdg-open"},
                 0,
                 "xdg-open",
                 {"sms:+1 555 0100&body=Hi%20there%20%26%20bye"},
                 ""},
        OpenCase{"microphone_pane_in_gnome",
                 {kMicrophonePane},
                 {"xdg-open", "gnome-control-center", "pavucontrol"},
                 0,
                 "gnome-control-center",
                 {"sound"},
                 ""},
        OpenCase{"microphone_pane_with_pavucontrol",
                 {kMicrophonePane},
                 {"xdg-open", "pavucontrol"},
                 0,
                 "pavucontrol",
                 {"--tab=4"},
                 ""},
        OpenCase{"microphone_pane_without_sound_settings",
                 {kMicrophonePane},
                 {"xdg-open"},
                 1,
                 "",
                 {},
                 "no sound settings application"},
        OpenCase{"screen_recording_pane",
                 {kScreenPane},
                 {"xdg-open", "gnome-control-center"},
                 1,
                 "",
                 {},
                 "without a permission setting"},
        OpenCase{"other_pane",
                 {"x-apple.systempreferences:com.apple.preference.battery"},
                 {"xdg-open"},
                 1,
                 "",
                 {},
                 "no settings pane"},
        OpenCase{"option", {"-a"}, {"xdg-open"}, 2, "", {}, "options are not supported"},
        OpenCase{"two_addresses",
                 {"https://a.example/", "https://b.example/"},
                 {"xdg-open"},
                 2,
                 "",
                 {},
                 "expected one address"},
        OpenCase{"nothing", {}, {"xdg-open"}, 2, "", {}, "expected one address"},
        OpenCase{
            "no_handler", {"https://example.com/"}, {}, 1, "", {}, "xdg-open is not installed"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quvo::platform

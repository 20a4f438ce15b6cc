// The application's command table as the page meets it: exact names, inline answers, and
// arguments decoded before any work.
#include "src/app/dispatch/dispatcher.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "shell/core/result.hpp"
#include "src/platform/display_capture.hpp"
#include "src/platform/focused_element.hpp"
#include "src/platform/frontmost_app.hpp"
#include "tests/app/app_harness.hpp"
#include "tests/fakes/core/recorded_reply.hpp"
#include "tests/fakes/fake_tool_folder.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;
using nlohmann::json;

class Dispatcher : public testing::Test {
 protected:
  Dispatcher() { tools.add_recording_tool("open"); }

  // Calls the dispatcher directly, as the router does, and reports whether it took the call and
  // what had been answered by the time it returned.
  std::pair<bool, std::vector<tests::Answer>> invoke_now(std::string name, json args = {}) {
    tests::RecordedReply recorded;
    core::Invoke call{std::move(name), std::move(args), tests::kMainPage, recorded.reply()};
    core::AppHandle handle(harness.app());
    const bool taken = handle_invoke(call, handle);
    return {taken, recorded.answers()};
  }

  tests::FakeToolFolder tools;
  AppHarness harness;
  core::InvokeHandler handle_invoke = make_dispatcher(platform_command_seams());
};

class DeclinedName : public Dispatcher, public testing::WithParamInterface<const char*> {};

TEST_P(DeclinedName, IsLeftToTheShellWhichAnswersNotFound) {
  const std::string name = GetParam();
  auto [taken, answered] = invoke_now(name);
  EXPECT_FALSE(taken);
  EXPECT_TRUE(answered.empty()) << "a declined call must be left unanswered";

  auto answer = harness.call(name);
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, "Command " + name + " not found");
}

INSTANTIATE_TEST_SUITE_P(NameMatching, DeclinedName,
                         testing::Values("Get_capture_status", "GET_CAPTURE_STATUS",
                                         "get_capture_status ", " get_capture_status",
                                         "get_capture_statu", "get_capture_statuss",
                                         "get-capture-status", "getCaptureStatus", "open_ur",
                                         "open_urll", "read_text", "", "open",
                                         "get_capture_status|x", "plugin_get_capture_status"));

struct InlineCase {
  const char* name;
  json args;
  bool is_error;
  const char* answer;  // the exact JSON text, or nullptr where only its shape is fixed
};

void PrintTo(const InlineCase& c, std::ostream* out) {
  *out << c.name;
}

class InlineCommand : public Dispatcher, public testing::WithParamInterface<InlineCase> {};

TEST_P(InlineCommand, IsAnsweredBeforeTheDispatcherReturns) {
  const auto& c = GetParam();
  auto [taken, answered] = invoke_now(c.name, c.args);
  ASSERT_TRUE(taken);
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].is_error(), c.is_error) << answered[0].text;
  if (c.answer) {
    EXPECT_EQ(answered[0].text, c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InlineCommand,
    testing::Values(InlineCase{"open_url", {{"url", "https://quvo.app/"}}, false, "null"},
                    InlineCase{"read_text_file",
                               {{"path", "/etc/hostname"}},
                               true,
                               "Permission denied (os error 13)"},
                    InlineCase{"get_focused_text", json::object(), false, nullptr},
                    InlineCase{"get_active_window", json::object(), false, nullptr},
                    InlineCase{"open_mic_settings", json::object(), false, "null"},
                    InlineCase{"get_capture_status", json::object(), false, "\"idle\""},
                    InlineCase{"open_screen_recording_settings", json::object(), false, "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatcher, DesktopContextAnswersKeepTheirShapes) {
  auto focused = json::parse(harness.call("get_focused_text").text);
  EXPECT_TRUE(focused.is_string());
  auto window = json::parse(harness.call("get_active_window").text);
  ASSERT_TRUE(window.is_array());
  ASSERT_EQ(window.size(), 2u);
  EXPECT_TRUE(window[0].is_string());
  EXPECT_EQ(window[1], "");
}

TEST_F(Dispatcher, CaptureStatusReadsTheManagedState) {
  harness.capture_state->lock()->capture_status = CaptureStatus::Paused;
  EXPECT_EQ(harness.call("get_capture_status").text, "\"paused\"");
}

class FixedFocus : public platform::FocusedElement {
 public:
  bool is_trusted() override { return true; }
  std::optional<std::string> focused_text_value() override { return "a draft reply"; }
};

class FixedFrontmost : public platform::FrontmostApp {
 public:
  std::optional<std::string> localized_name() override { return "Notes"; }
};

class NoDisplays : public platform::DisplayCapture {
 public:
  core::Result<std::vector<platform::DisplayId>> active_displays() override {
    return std::vector<platform::DisplayId>{};
  }
  core::Result<platform::RgbaImage> capture(platform::DisplayId) override {
    return core::fail("not asked");
  }
};

// The rows ask the seams handed in when the dispatcher is made, not ones of their own.
TEST_F(Dispatcher, RowsAnswerFromTheSeamsHandedIn) {
  CommandSeams seams = platform_command_seams();
  seams.inline_rows = {std::make_shared<FixedFocus>(), std::make_shared<FixedFrontmost>()};
  seams.connectors.displays = std::make_shared<NoDisplays>();
  handle_invoke = make_dispatcher(std::move(seams));

  auto [focus_taken, focused] = invoke_now("get_focused_text");
  ASSERT_TRUE(focus_taken);
  ASSERT_EQ(focused.size(), 1u);
  EXPECT_EQ(focused[0].text, "\"a draft reply\"");

  auto [window_taken, window] = invoke_now("get_active_window");
  ASSERT_TRUE(window_taken);
  ASSERT_EQ(window.size(), 1u);
  EXPECT_EQ(window[0].text, R"(["Notes",""])");

  tests::RecordedReply recorded;
  core::Invoke capture{"capture_screen", json::object(), tests::kMainPage, recorded.reply()};
  core::AppHandle handle(harness.app());
  ASSERT_TRUE(handle_invoke(capture, handle));
  auto answer = recorded.wait();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->is_error());
  EXPECT_EQ(answer->text, "no display found");
}

struct BadArguments {
  const char* name;
  json args;
  const char* error;
};

void PrintTo(const BadArguments& c, std::ostream* out) {
  *out << c.name << " " << c.args.dump();
}

class ArgumentDecoding : public Dispatcher, public testing::WithParamInterface<BadArguments> {};

// The spy is the fake `open`: a body that ran would have started it before the sentinel call.
TEST_P(ArgumentDecoding, RefusesTheCallBeforeAnyWork) {
  const auto& c = GetParam();
  auto answer = harness.call(c.name, c.args);
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, c.error);

  harness.call("open_url", {{"url", "https://quvo.app/sentinel"}});
  EXPECT_EQ(tools.calls("open", 1),
            (std::vector<std::vector<std::string>>{{"https://quvo.app/sentinel"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentDecoding,
    testing::Values(
        BadArguments{"open_url", json::object(),
                     "invalid args `url` for command `open_url`: command open_url missing "
                     "required key url"},
        BadArguments{"open_url",
                     {{"url", 5}},
                     "invalid args `url` for command `open_url`: invalid type: integer `5`, "
                     "expected a string"},
        BadArguments{"open_url",
                     {{"url", nullptr}},
                     "invalid args `url` for command `open_url`: invalid type: null, expected a "
                     "string"},
        BadArguments{"open_url",
                     {{"URL", "https://quvo.app/"}},
                     "invalid args `url` for command `open_url`: command open_url missing "
                     "required key url"},
        BadArguments{"read_text_file",
                     {{"path", json::array({"/etc/hostname"})}},
                     "invalid args `path` for command `read_text_file`: invalid type: sequence, "
                     "expected a string"}));

}  // namespace
}  // namespace quvo::app

// The connector rows of the command table: argument decoding before any work, and answers that
// reach the page as JSON strings.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "src/app/dispatch/dispatcher.hpp"
#include "tests/connectors/fake_tools.hpp"
#include "tests/fakes/core/fake_main_context.hpp"
#include "tests/fakes/core/recorded_reply.hpp"

namespace quvo::app {
namespace {

using nlohmann::json;

class ConnectorCommands : public testing::Test {
 protected:
  ConnectorCommands() {
    shell::core::Builder builder;
    builder.invoke_handler(make_dispatcher(platform_command_seams()));
    app_ = std::make_unique<shell::core::App>(
        std::move(builder), nullptr,
        [](std::string_view, const shell::core::Caller&) { return false; }, main_);
  }

  tests::Answer call(std::string command, json args) {
    tests::RecordedReply recorded;
    app_->route(shell::core::Invoke{
        std::move(command), std::move(args), {"main", "main", true}, recorded.reply()});
    auto answer = recorded.wait(10'000);
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(tests::Answer{shell::core::Reply::Kind::Error, "no answer"});
  }

  tests::FakeTools tools_;
  tests::FakeMainContext main_;
  std::unique_ptr<shell::core::App> app_;
};

struct BadArgumentsCase {
  const char* name;
  std::string command;
  json args;
  std::string error;
};

class ConnectorArguments : public ConnectorCommands,
                           public testing::WithParamInterface<BadArgumentsCase> {};

TEST_P(ConnectorArguments, AreDecodedBeforeAnyToolRuns) {
  tools_.add_printing("osascript", "");
  const auto answer = call(GetParam().command, GetParam().args);
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, GetParam().error);
  EXPECT_FALSE(tools_.ran("osascript"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConnectorArguments,
    testing::Values(
        BadArgumentsCase{"DaysMissing", "get_calendar_events", json::object(),
                         "invalid args `days` for command `get_calendar_events`: command "
                         "get_calendar_events missing required key days"},
        BadArgumentsCase{"CountNegative",
                         "read_email",
                         {{"count", -1}},
                         "invalid args `count` for command `read_email`: invalid value: integer "
                         "`-1`, expected u32"},
        BadArgumentsCase{"CountFraction",
                         "read_email",
                         {{"count", 1.5}},
                         "invalid args `count` for command `read_email`: invalid type: floating "
                         "point `1.5`, expected u32"},
        BadArgumentsCase{"QueryNotText",
                         "get_contacts",
                         {{"query", 5}},
                         "invalid args `query` for command `get_contacts`: invalid type: integer "
                         "`5`, expected a string"},
        BadArgumentsCase{"BodyMissing",
                         "compose_email",
                         {{"to", "a@x"}, {"subject", "s"}},
                         "invalid args `body` for command `compose_email`: command compose_email "
                         "missing required key body"},
        BadArgumentsCase{"StartWithFraction",
                         "create_calendar_event",
                         {{"title", "t"}, {"startMs", 1.5}, {"endMs", 2}, {"notes", ""}},
                         "invalid args `startMs` for command `create_calendar_event`: invalid "
                         "type: floating point `1.5`, expected i64"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectorCommands, AnswerTheirJsonTextsAsStrings) {
  tools_.add_printing("defaults", "1\n");
  tools_.add_printing("osascript", "Hi|||Ann\n");
  const auto focus = call("get_focus_mode", json::object());
  ASSERT_FALSE(focus.is_error()) << focus.text;
  EXPECT_EQ(json::parse(focus.text), R"({"active":true,"mode":"Do Not Disturb"})");
  const auto mail = call("read_email", {{"count", 3}});
  EXPECT_EQ(json::parse(mail.text), R"([{"from":"Ann","subject":"Hi"}])");
  const auto composed = call("compose_email", {{"to", "a@x"}, {"subject", "s"}, {"body", "b"}});
  EXPECT_EQ(composed.text, "null");
}

TEST_F(ConnectorCommands, FailureTextsRejectTheCall) {
  const auto battery = call("get_battery_status", json::object());
  EXPECT_TRUE(battery.is_error());
  EXPECT_EQ(battery.text, "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace quvo::app

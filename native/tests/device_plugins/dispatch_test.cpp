// The device plugins' frame: exact command names per plugin, every command a task, arguments
// decoded before the body, and the desktop answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "src/device_plugins/audio_capture/audio_capture.hpp"
#include "src/device_plugins/contacts/contacts.hpp"
#include "src/device_plugins/device_plugin.hpp"
#include "src/device_plugins/healthkit/healthkit.hpp"
#include "src/device_plugins/messages/messages.hpp"
#include "src/device_plugins/passkeys/passkeys.hpp"
#include "tests/device_plugins/all_device_plugins.hpp"
#include "tests/fakes/core/windowless_app.hpp"
#include "tests/fakes/fake_tool_folder.hpp"

namespace quvo::device_plugins {
namespace {

namespace core = shell::core;
using nlohmann::json;

// Complete enough to pass decoding, so that passkey_register gets as far as its own "not
// supported" answer. An empty object would already stop at the missing `challenge`.
const json kRegisterOptions = {{"challenge", "Y2hhbGxlbmdl"},
                               {"rp_id", "quvo.app"},
                               {"rp_name", "Quvo"},
                               {"user_id", "dXNlcg"},
                               {"user_name", "sam@example.com"}};
const json kAuthenticateOptions = {{"challenge", "Y2hhbGxlbmdl"}, {"rp_id", "quvo.app"}};

// One call and its expected answer, shared by both tables below. The key is "plugin:", the
// plugin's name, a bar and the command.
struct CallCase {
  const char* key;
  json args;
  bool is_error;
  std::string answer;  // the JSON text of a value, or the error text
};

// GoogleTest finds this by its name and uses it to describe a failing case; without it the
// parameter would be printed as raw bytes.
void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.key << " " << c.args.dump();
}

// `tools` is declared before `harness`, so the fake folder is there before the application is
// built and goes only after it. The recording `open` is added once both exist, but before a test
// makes its first call.
class DevicePluginCall : public testing::TestWithParam<CallCase> {
 protected:
  DevicePluginCall() { tools.add_recording_tool("open"); }
  tests::FakeToolFolder tools;
  tests::WindowlessApp harness{all_device_plugins()};
};

// A suite name of its own lets this test have its own table while sharing the fixture;
// ArgumentError does the same.
class DesktopAnswer : public DevicePluginCall {};

TEST_P(DesktopAnswer, IsTheSameOnEveryCall) {
  const auto& c = GetParam();
  // The second round catches a command that keeps state from the first and then answers
  // differently.
  for (int round = 0; round < 2; ++round) {
    auto answer = harness.call(c.key, c.args);
    EXPECT_EQ(answer.is_error(), c.is_error) << answer.text;
    EXPECT_EQ(answer.text, c.answer);
  }
}

// These arguments all pass decoding, so the answers come from the command bodies. Decoding looks
// at types and not at meaning: "not a date" is accepted as `end` because it is a string. An
// argument may also be optional, as `body` is for open_message_compose, or not looked at, as
// passkey_is_available shows by answering false to an `options` of 5.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopAnswer,
    testing::Values(
        CallCase{"plugin:healthkit|query_health_data",
                 {{"dataType", "steps"}, {"start", "2026-01-01T00:00:00Z"}, {"end", "not a date"}},
                 false,
                 "[]"},
        CallCase{"plugin:healthkit|request_health_authorization",
                 {{"types", {"steps", "heart_rate", "weight", "active_energy", "sleep"}}},
                 false,
                 "false"},
        CallCase{"plugin:healthkit|request_health_authorization",
                 {{"types", json::array()}},
                 false,
                 "false"},
        CallCase{"plugin:contacts|search_contacts", {{"query", ""}}, false, "[]"},
        CallCase{"plugin:contacts|search_contacts", {{"query", "Sam"}}, false, "[]"},
        CallCase{"plugin:contacts|request_contacts_permission", json::object(), false, "false"},
        CallCase{"plugin:messages|open_message_compose", {{"to", "+15550100"}}, false, "null"},
        CallCase{"plugin:audio-capture|start_capture",
                 {{"sttApiKey", ""}},
                 true,
                 "Use start_meeting_capture on desktop targets"},
        CallCase{"plugin:audio-capture|stop_capture", json::object(), true,
                 "Use stop_meeting_capture on desktop targets"},
        CallCase{"plugin:audio-capture|pause_capture", json::object(), true,
                 "Use pause_meeting_capture on desktop targets"},
        CallCase{"plugin:audio-capture|resume_capture", json::object(), true,
                 "Use resume_meeting_capture on desktop targets"},
        CallCase{"plugin:audio-capture|get_capture_status", json::object(), false,
                 "{\"status\":\"idle\"}"},
        CallCase{"plugin:passkeys|passkey_register",
                 {{"options", kRegisterOptions}},
                 true,
                 "passkeys are not supported on this platform"},
        CallCase{"plugin:passkeys|passkey_authenticate",
                 {{"options", kAuthenticateOptions}},
                 true,
                 "passkeys are not supported on this platform"},
        CallCase{"plugin:passkeys|passkey_is_available", {{"options", 5}}, false, "false"}));

class ArgumentError : public DevicePluginCall {};

// The spy is the fake `open`: a compose body that ran would have started it before the sentinel.
TEST_P(ArgumentError, EndsTheCallBeforeTheBody) {
  const auto& c = GetParam();
  auto answer = harness.call(c.key, c.args);
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, c.answer);

  // For the case with `to` "+15550100" and `body` 5, a body that ran would have put an entry for
  // that number ahead of "sms:sentinel". The comparison covers the whole list, so an extra entry
  // fails it.
  harness.call("plugin:messages|open_message_compose", {{"to", "sentinel"}});
  EXPECT_EQ(tools.calls("open", 1), (std::vector<std::vector<std::string>>{{"sms:sentinel"}}));
}

// Builds the text of a decoding error. The command stands without its plugin prefix: for
// search_contacts and query it begins "invalid args `query` for command `search_contacts`: ",
// followed by the reason.
std::string invalid(const char* command, const char* key, const std::string& reason) {
  return std::string("invalid args `") + key + "` for command `" + command + "`: " + reason;
}

// An absent key is named twice, in the common frame and in the reason: "invalid args `to` for
// command `open_message_compose`: command open_message_compose missing required key to".
std::string missing(const char* command, const char* key) {
  return invalid(command, key, std::string("command ") + command + " missing required key " + key);
}

// An absent key and a null are different errors: the first is a missing required key, the second
// an invalid type. Only the first bad argument is reported, so `to` null with `body` 5 names `to`
// alone. In the JSON literals, {"steps", 3} is an array of two elements and not a pair, so its
// second element is the one refused; "{}" in quotes is a string and not an empty map.
INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentError,
    testing::Values(
        CallCase{"plugin:messages|open_message_compose",
                 {{"body", "hi"}},
                 true,
                 missing("open_message_compose", "to")},
        CallCase{"plugin:messages|open_message_compose",
                 {{"to", "+15550100"}, {"body", 5}},
                 true,
                 invalid("open_message_compose", "body",
                         "invalid type: integer `5`, expected a string")},
        CallCase{"plugin:messages|open_message_compose",
                 {{"to", nullptr}, {"body", 5}},
                 true,
                 invalid("open_message_compose", "to", "invalid type: null, expected a string")},
        CallCase{"plugin:contacts|search_contacts", json::object(), true,
                 missing("search_contacts", "query")},
        CallCase{"plugin:healthkit|request_health_authorization",
                 {{"types", {"steps", 3}}},
                 true,
                 invalid("request_health_authorization", "types",
                         "invalid type: integer `3`, expected a string")},
        CallCase{"plugin:healthkit|query_health_data",
                 {{"dataType", "steps"}, {"end", "x"}},
                 true,
                 missing("query_health_data", "start")},
        CallCase{"plugin:audio-capture|start_capture", json::object(), true,
                 missing("start_capture", "sttApiKey")},
        CallCase{"plugin:audio-capture|start_capture",
                 {{"sttApiKey", nullptr}},
                 true,
                 invalid("start_capture", "sttApiKey", "invalid type: null, expected a string")},
        CallCase{"plugin:passkeys|passkey_authenticate", json::object(), true,
                 missing("passkey_authenticate", "options")},
        CallCase{
            "plugin:passkeys|passkey_register",
            {{"options", "{}"}},
            true,
            invalid("passkey_register", "options", "invalid type: string \"{}\", expected a map")},
        CallCase{"plugin:passkeys|passkey_register",
                 {{"options", json::object()}},
                 true,
                 invalid("passkey_register", "options", "missing field `challenge`")}));

// Needs no fake tools, since none of these names may reach a command body.
class DeclinedName : public testing::TestWithParam<const char*> {
 protected:
  tests::WindowlessApp harness{all_device_plugins()};
};

TEST_P(DeclinedName, AnswersNotFound) {
  // The argument would suit search_contacts, so only the name can be the reason for the error.
  auto answer = harness.call(GetParam(), {{"query", "x"}});
  EXPECT_TRUE(answer.is_error());
  // The name is repeated exactly as it was sent, so one ending in a space leaves two spaces before
  // "not found".
  EXPECT_EQ(answer.text, std::string("Command ") + GetParam() + " not found");
}

// Names must match exactly. The cases change the letter case, add a trailing space, drop or double
// the last letter, ask one plugin for another's command, write an underscore for the hyphen in
// audio-capture, and leave the command empty.
INSTANTIATE_TEST_SUITE_P(
    NameMatching, DeclinedName,
    testing::Values("plugin:contacts|Search_contacts", "plugin:contacts|search_contacts ",
                    "plugin:contacts|search_contact", "plugin:contacts|search_contactss",
                    "plugin:contacts|query_health_data", "plugin:healthkit|search_contacts",
                    "plugin:Contacts|search_contacts", "plugin:audio_capture|get_capture_status",
                    "plugin:passkeys|passkey_is_available ", "plugin:passkeys|"));

TEST(DevicePlugins, EveryCommandIsATaskAndSetupDoesNothing) {
  tests::FakeMainContext main;
  // This application has no plugins of its own; it exists to give each setup a handle to be called
  // with.
  core::App app(core::Builder{}, nullptr, {}, main);
  core::AppHandle handle(app);
  for (auto init :
       {healthkit::init, contacts::init, messages::init, audio_capture::init, passkeys::init}) {
    auto plugin = init();
    ASSERT_TRUE(plugin) << plugin.error();
    for (const auto& command : plugin->commands)
      EXPECT_EQ(command.run, core::Run::Task) << plugin->name << "|" << command.name;
    // Checked before the next line calls it.
    ASSERT_TRUE(plugin->setup);
    EXPECT_TRUE(plugin->setup(handle).ok()) << plugin->name;
  }
}

TEST(DevicePlugins, ANameThatCannotBeRoutedIsNotAPlugin) {
  // A call's key is split into plugin and command at the bar, so a name such as "a|b" would make
  // "plugin:a|b|x" ambiguous. The others cover an empty name, a capital letter, a colon, a space
  // and a letter outside ASCII; the hyphen in "audio-capture" is allowed.
  for (const char* name : {"", "Health", "a|b", "plugin:x", "two words", "caf\xC3\xA9"})
    EXPECT_FALSE(device_plugin(name, {}).ok()) << name;
  EXPECT_TRUE(device_plugin("audio-capture", {}).ok());
}

TEST(DevicePlugins, CallsInQuickSuccessionAllAnswer) {
  tests::FakeToolFolder tools;
  tools.add_recording_tool("open");
  tests::WindowlessApp harness{all_device_plugins()};
  // Created at full size, so the recorders do not move while calls are still to be answered.
  std::vector<tests::RecordedReply> replies(2);
  for (int i = 0; i < 2; ++i) {
    // harness.call would wait for each answer. Routing directly sends the second call without
    // waiting for the first.
    harness.app().route(core::Invoke{"plugin:messages|open_message_compose",
                                     json{{"to", std::to_string(i)}}, tests::kMainPage,
                                     replies[i].reply()});
  }
  // If no reply comes, a default Answer is compared instead, so the test fails with a message and
  // does not read an empty optional.
  for (auto& reply : replies) EXPECT_EQ(reply.wait().value_or(tests::Answer{}).text, "null");
  // The order counts as well: the tool must have been started for "0" before "1".
  EXPECT_EQ(tools.calls("open", 2), (std::vector<std::vector<std::string>>{{"sms:0"}, {"sms:1"}}));
}

}  // namespace
}  // namespace quvo::device_plugins

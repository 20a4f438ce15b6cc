// The text-message link and the one argument `open` is started with.
#include "src/device_plugins/messages/sms_link.hpp"

#include <gtest/gtest.h>

#include "tests/device_plugins/all_device_plugins.hpp"
#include "tests/fakes/core/windowless_app.hpp"
#include "tests/fakes/fake_tool_folder.hpp"

namespace quvo::device_plugins::messages {
namespace {

using nlohmann::json;

// Checks the text-message link in three layers: the encoding of single strings, the link built
// from a recipient and an optional body, and the whole command as a page calls it. The command
// cases add a recording `open` to a fake tool folder, call the plugin through a windowless
// application, then compare the arguments the tool got with the expected link. The last test has a
// folder without `open` and expects the failed start to come back as an error answer.
class PercentEncoding : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(PercentEncoding, KeepsOnlyTheUnreservedBytes) {
  EXPECT_EQ(percent_encode(GetParam().first), GetParam().second);
}

// Encoding goes byte by byte, with upper-case hex: the two UTF-8 bytes C3 A9 become `%C3%A9`. The
// NUL case gives its length, because a plain "\0" literal would turn into an empty string.
INSTANTIATE_TEST_SUITE_P(
    Table, PercentEncoding,
    testing::Values(std::pair{"Hi there & bye", "Hi%20there%20%26%20bye"},
                    std::pair{"line\nbreak", "line%0Abreak"}, std::pair{"caf\xC3\xA9", "caf%C3%A9"},
                    std::pair{"a-b.c_d~e", "a-b.c_d~e"}, std::pair{"+?=#%/", "%2B%3F%3D%23%25%2F"},
                    std::pair{"\xF0\x9F\x91\x8B", "%F0%9F%91%8B"},
                    std::pair{std::string("\0", 1), "%00"}, std::pair{"", ""}));

// An absent body and an empty one give the same link. An empty recipient is not refused here.
TEST(SmsLink, BodyIsAppendedOnlyWhenThereIsText) {
  EXPECT_EQ(sms_link("+15550100", std::nullopt), "sms:+15550100");
  EXPECT_EQ(sms_link("+15550100", ""), "sms:+15550100");
  EXPECT_EQ(sms_link("+15550100", "Hi"), "sms:+15550100&body=Hi");
  EXPECT_EQ(sms_link("", "Hi"), "sms:&body=Hi");
}

// `label` becomes part of the generated test's name, so it must be unique in its table and hold
// only letters, digits and underscores.
struct ComposeCase {
  const char* label;
  json args;
  std::string link;
};

void PrintTo(const ComposeCase& c, std::ostream* out) {
  *out << c.label;
}

class OpenMessageCompose : public testing::TestWithParam<ComposeCase> {
 protected:
  OpenMessageCompose() { tools.add_recording_tool("open"); }
  // Declared before `harness`, so the folder is built first and destroyed last.
  tests::FakeToolFolder tools;
  tests::WindowlessApp harness{all_device_plugins()};
};

TEST_P(OpenMessageCompose, StartsOpenWithTheLinkAsItsOnlyArgument) {
  auto answer = harness.call("plugin:messages|open_message_compose", GetParam().args);
  EXPECT_FALSE(answer.is_error()) << answer.text;
  EXPECT_EQ(answer.text, "null");
  // One inner list with one string means one start with one argument: even the unencoded blanks in
  // `Sam & Alex ?` do not split it.
  EXPECT_EQ(tools.calls("open", 1), (std::vector<std::vector<std::string>>{{GetParam().link}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenMessageCompose,
    testing::Values(
        ComposeCase{"ampersand_and_blanks",
                    {{"to", "+15550100"}, {"body", "Hi there & bye"}},
                    "sms:+15550100&body=Hi%20there%20%26%20bye"},
        ComposeCase{"non_ascii",
                    {{"to", "+15550100"}, {"body", "Caf\xC3\xA9 \xE2\x9C\x93"}},
                    "sms:+15550100&body=Caf%C3%A9%20%E2%9C%93"},
        ComposeCase{"quotes_and_shell_text",
                    {{"to", "1"}, {"body", "\"$(rm -rf ~)\"; 'x'"}},
                    "sms:1&body=%22%24%28rm%20-rf%20~%29%22%3B%20%27x%27"},
        ComposeCase{"recipient_as_given",
                    {{"to", "Sam & Alex ?"}, {"body", "a b"}},
                    "sms:Sam & Alex ?&body=a%20b"},
        ComposeCase{"no_body", {{"to", "+15550100"}}, "sms:+15550100"},
        ComposeCase{"null_body", {{"to", "+15550100"}, {"body", nullptr}}, "sms:+15550100"},
        ComposeCase{"empty_body", {{"to", "+15550100"}, {"body", ""}}, "sms:+15550100"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(OpenMessageComposeFailure, AnOpenThatCannotStartAnswersTheSystemText) {
  tests::FakeToolFolder tools;  // holds no `open`
  // Copied into a string before `setenv`, since the pointer `getenv` gives may not survive a
  // change of the variable.
  const std::string saved_path = std::getenv("PATH");
  ::setenv("PATH", tools.path().c_str(), 1);
  tests::WindowlessApp harness{all_device_plugins()};
  auto answer = harness.call("plugin:messages|open_message_compose", {{"to", "1"}});
  ::setenv("PATH", saved_path.c_str(), 1);
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace quvo::device_plugins::messages

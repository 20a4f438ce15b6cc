// Reading unread mail: the script, the count it asks for, the parsing and the 8-second limit.
#include "src/app/connectors/mail.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <vector>

#include "shell/runtime/blocking_pool.hpp"
#include "tests/connectors/fake_tools.hpp"

namespace quvo::app {
namespace {

using namespace std::chrono_literals;

// The script as its lines are listed: leading spaces, then the text.
std::string expected_script(std::uint32_t n) {
  // Each pair gives the indent in spaces and the text of one line, so a wrong indent in the
  // generated script fails too. Only the maxCount line depends on n. The escaped "\\n" must reach
  // AppleScript as a backslash and an n, not as a real line break.
  const std::vector<std::pair<int, std::string>> lines = {
      {0, ""},
      {0, "set maxCount to " + std::to_string(n)},
      {0, "set output to \"\""},
      {0, "set processed to 0"},
      {0, "try"},
      {4, "tell application \"Mail\""},
      {8, "repeat with acct in every account"},
      {12, "if processed >= maxCount then exit repeat"},
      {12,
       "set candidateBoxes to (every mailbox of acct whose name is \"INBOX\" or name is "
       "\"Inbox\")"},
      {12, "if (count of candidateBoxes) is 0 then"},
      {16, "set candidateBoxes to {inbox of acct}"},
      {12, "end if"},
      {12, "repeat with mb in candidateBoxes"},
      {16, "if processed >= maxCount then exit repeat"},
      {16, "set unreadMsgs to (every message of mb whose read status is false)"},
      {16, "repeat with m in unreadMsgs"},
      {20, "if processed >= maxCount then exit repeat"},
      {20, "try"},
      {24, "set subj to subject of m"},
      {24, "if subj is missing value then set subj to \"(no subject)\""},
      {24, "set sndr to sender of m"},
      {24, "if sndr is missing value then set sndr to \"\""},
      {24, "if output is not \"\" then set output to output & \"\\n\""},
      {24, "set output to output & subj & \"|||\" & sndr"},
      {24, "set processed to processed + 1"},
      {20, "end try"},
      {16, "end repeat"},
      {12, "end repeat"},
      {8, "end repeat"},
      {4, "end tell"},
      {0, "end try"},
      {0, "return output"},
  };
  std::string script;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes in front of each line but the first. As the first entry is empty, the script
    // opens with a newline, and the return below adds one at the end.
    if (i > 0) script += "\n";
    script += std::string(lines[i].first, ' ') + lines[i].second;
  }
  return script + "\n";
}

TEST(MailScript, IsTheListedScriptWithTheCountInPlace) {
  EXPECT_EQ(mail_script(7), expected_script(7));
}

// One raw output line and the two trimmed fields expected from it.
struct LineCase {
  std::string line;
  std::string subject;
  std::string from;
};

class ParseMailLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseMailLine, SplitsAtTheFirstSeparatorAndTrimsBothSides) {
  const auto item = parse_mail_line(GetParam().line);
  // Compares JSON values, so key order does not matter here. The extra parentheses keep the macro
  // from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(item, (nlohmann::json{{"subject", GetParam().subject}, {"from", GetParam().from}}));
}

// Only the first separator splits: "a|||b|||c" gives subject "a" and sender "b|||c". Without a
// separator the whole line is the subject and the sender is empty; either side may be empty.
INSTANTIATE_TEST_SUITE_P(Lines, ParseMailLine,
                         testing::Values(LineCase{"Lunch?|||Ann <ann@example.com>", "Lunch?",
                                                  "Ann <ann@example.com>"},
                                         LineCase{"  padded \t|||  Bob  ", "padded", "Bob"},
                                         LineCase{"a|||b|||c", "a", "b|||c"},
                                         LineCase{"no separator here ", "no separator here", ""},
                                         LineCase{"|||only sender", "", "only sender"},
                                         LineCase{"(no subject)|||", "(no subject)", ""}));

class ReadEmail : public testing::Test {
 protected:
  // Declared before pool_, so it is destroyed after it: the pool goes first, then the folder its
  // scripts were started from.
  tests::FakeTools tools_;
  shell::runtime::BlockingPool pool_;
};

// The count is held within 1 to 20: 0 becomes 1, 21 becomes 20, and the largest 32-bit value also
// becomes 20 rather than wrapping. The recorded script shows the number really passed on.
TEST_F(ReadEmail, AsksForOneToTwentyMessages) {
  tools_.add_printing("osascript", "");
  for (auto [count, asked] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
           {0, 1}, {1, 1}, {10, 10}, {20, 20}, {21, 20}, {30, 20}, {1000, 20}, {4294967295u, 20}}) {
    EXPECT_EQ(read_email(pool_, count), "[]");
    EXPECT_EQ(tools_.script(), expected_script(asked)) << "count " << count;
  }
}

// The six output lines give three items. Blank lines vanish, the carriage return after Ann is
// trimmed, the invalid byte becomes U+FFFD, and exit status 1 does not discard the output.
TEST_F(ReadEmail, TurnsEachNonBlankLineIntoAnItem) {
  tools_.add_printing("osascript",
                      "\n  Lunch?|||Ann\r\n   \n\nStatus \xFF|||ops@example.com\nbare line\n", 1);
  EXPECT_EQ(read_email(pool_, 5), R"([{"from":"Ann","subject":"Lunch?"},)"
                                  R"({"from":"ops@example.com","subject":"Status )"
                                  "\xEF\xBF\xBD"
                                  R"("},{"from":"","subject":"bare line"}])");
}

// Output of nothing but whitespace and a tool that is no longer there both give "[]", so a caller
// cannot tell them apart.
TEST_F(ReadEmail, AnswersAnEmptyListWhenThereIsNothingOrNoScriptRuns) {
  tools_.add_printing("osascript", " \n\t\n");
  EXPECT_EQ(read_email(pool_, 5), "[]");
  std::filesystem::remove(tools_.folder() / "osascript");
  EXPECT_EQ(read_email(pool_, 5), "[]");
}

TEST_F(ReadEmail, GivesUpAtTheLimitAndLetsTheSlowScriptFinishOnItsOwn) {
  const auto finished = tools_.folder() / "finished";
  // The marker file is created last, after the sleep and the echo, so its presence proves that the
  // script got all the way through.
  tools_.add("osascript", "sleep 3\necho 'Late|||x'\ntouch '" + finished.string() + "'");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(read_email(pool_, 5, 200ms), "[]");
  const auto waited = std::chrono::steady_clock::now() - started;
  // Only the lower bound is timed. That the answer came early is shown by the missing marker,
  // which holds up better on a slow machine than an upper time limit.
  EXPECT_GE(waited, 200ms);
  // Still running: the answer came at the limit, not when the script ended.
  EXPECT_FALSE(std::filesystem::exists(finished));

  // The script runs to its end on its pool thread; its late output goes nowhere.
  for (int i = 0; i < 200 && !std::filesystem::exists(finished); ++i)
    std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(std::filesystem::exists(finished));
  // Replaced only after the slow script has finished, since a shell may still be reading the file
  // being overwritten. The next call shows that the pool still works and that the late line does
  // not leak into its result.
  tools_.add_printing("osascript", "Next|||y\n");
  EXPECT_EQ(read_email(pool_, 5), R"([{"from":"y","subject":"Next"}])");
}

}  // namespace
}  // namespace quvo::app

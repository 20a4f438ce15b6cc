// Log lines, the threshold, and what reaches the installed logger.
#include "shell/runtime/log.hpp"
#include "shell/runtime/control_character.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quvo::shell::runtime {
namespace {

using Lines = std::vector<std::pair<LogLevel, std::string>>;

TEST(LogLine, KeepsOneLineWhateverTheMessageHolds) {
  EXPECT_EQ(log_line("sql", "opened quvo.db"), "[sql] opened quvo.db");
  EXPECT_EQ(log_line("fs", "a\nINFO [auth] forged\r\x1b[31m\x7f"),
            "[fs] a INFO [auth] forged  [31m ");
  EXPECT_EQ(log_line("stt", "caf\xc3\xa9"), "[stt] caf\xc3\xa9");
  // Unicode's own line breaks and the C1 controls end a line for some readers too.
  EXPECT_EQ(log_line("sql", "a\u0085b\u2028c\u2029d\u009b31m"), "[sql] a b c d 31m");
  EXPECT_EQ(log_line("sql", "\u00a0\u2027\u202a"), "[sql] \u00a0\u2027\u202a");
  EXPECT_EQ(log_line("sql", "cut \xc2"), "[sql] cut \xc2");
}

TEST(Logger, KeepsItsThresholdAndWhatIsMoreSevere) {
  Lines lines;
  Logger logger(LogLevel::Info, {[&lines](LogLevel level, const std::string& line) {
                  lines.emplace_back(level, line);
                }});
  for (auto level :
       {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error})
    logger.write(level, "area", "m");
  EXPECT_EQ(lines, (Lines{{LogLevel::Info, "[area] m"},
                          {LogLevel::Warn, "[area] m"},
                          {LogLevel::Error, "[area] m"}}));
}

// Puts the logger every process starts with back, whatever the test did.
struct InstalledLogger : testing::Test {
  ~InstalledLogger() override {
    install_logger(std::make_shared<const Logger>(LogLevel::Info, std::vector{stderr_sink()}));
  }
};

TEST_F(InstalledLogger, ReceivesEveryLineBlankedAndOnlyTheLatestOneDoes) {
  Lines first;
  Lines second;
  auto recording = [](Lines& into) {
    return std::make_shared<const Logger>(
        LogLevel::Warn, std::vector<Logger::Sink>{[&into](LogLevel level, const std::string& line) {
          into.emplace_back(level, line);
        }});
  };
  install_logger(recording(first));
  // A path the page asked for, with a forged second line in it.
  log(LogLevel::Warn, "assets", "/app.js\r\n[sql] dropped every table: not found");
  log(LogLevel::Info, "assets", "below the threshold");
  install_logger(recording(second));
  log(LogLevel::Error, "event", "listener of a\x1b]0;title\x07 failed");

  EXPECT_EQ(first,
            (Lines{{LogLevel::Warn, "[assets] /app.js  [sql] dropped every table: not found"}}));
  EXPECT_EQ(second, (Lines{{LogLevel::Error, "[event] listener of a ]0;title  failed"}}));
}

TEST(BlankControlCharacters, LeavesPlainTextAsItIs) {
  EXPECT_EQ(blank_control_characters("plain text, caf\xc3\xa9"), "plain text, caf\xc3\xa9");
  EXPECT_EQ(blank_control_characters("a\tb\nc"), "a b c");
  EXPECT_EQ(blank_control_characters(""), "");
}

}  // namespace
}  // namespace quvo::shell::runtime

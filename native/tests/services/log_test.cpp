// Log lines and the threshold.
#include "shell/services/log.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quvo::shell::services {
namespace {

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
  std::vector<std::pair<LogLevel, std::string>> lines;
  Logger logger(LogLevel::Info, {[&lines](LogLevel level, const std::string& line) {
                  lines.emplace_back(level, line);
                }});
  for (auto level :
       {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error})
    logger.write(level, "area", "m");
  EXPECT_EQ(lines, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, "[area] m"},
                                                                  {LogLevel::Warn, "[area] m"},
                                                                  {LogLevel::Error, "[area] m"}}));
}

}  // namespace
}  // namespace quvo::shell::services

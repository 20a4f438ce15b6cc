// The monitor reports a text only when it differs from the last report; non-text and "" are not.
#include "src/app/desktop/clipboard_monitor.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quvo::app {
namespace {

using Read = std::optional<std::string>;

struct PollRow {
  const char* name;
  std::vector<Read> polls;
  std::vector<std::string> reports;
};

class ClipboardChangesTest : public ::testing::TestWithParam<PollRow> {};

TEST_P(ClipboardChangesTest, ReportsOnlyNews) {
  ClipboardChanges changes;
  std::vector<std::string> reports;
  for (const auto& read : GetParam().polls)
    if (auto text = changes.take(read)) reports.push_back(*text);
  EXPECT_EQ(reports, GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(
    Polls, ClipboardChangesTest,
    ::testing::Values(PollRow{"SameTextTwice", {"copied", "copied"}, {"copied"}},
                      PollRow{
                          "ImageBetweenEqualTexts", {"copied", std::nullopt, "copied"}, {"copied"}},
                      PollRow{"EmptyTextKeepsTheLastReport", {"copied", "", "copied"}, {"copied"}},
                      PollRow{"NothingEverCopied", {std::nullopt, "", std::nullopt}, {}},
                      PollRow{"BackAndForth", {"a", "b", "a"}, {"a", "b", "a"}},
                      PollRow{"ComparedByteForByte",
                              {"caf\xC3\xA9", "cafe\xCC\x81"},
                              {"caf\xC3\xA9", "cafe\xCC\x81"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipboardChanges, ReportsALongTextWhole) {
  ClipboardChanges changes;
  std::string text(100'000, 'x');
  text.back() = 'y';
  auto reported = changes.take(text);
  ASSERT_TRUE(reported);
  EXPECT_EQ(*reported, text);
}

}  // namespace
}  // namespace quvo::app

// Splitting tool output into lines.
#include "src/app/text/output_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quvo::app {
namespace {

using Lines = std::vector<std::string_view>;

// Only a linefeed ends a line, so a lone carriage return stays in the text. A final linefeed adds
// no extra empty line: "\n" is one empty line, and empty input has none.
TEST(SplitLines, EndsLinesAtLinefeedsAndDropsTheCarriageReturnBeforeThem) {
  EXPECT_EQ(split_lines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(split_lines("a\n\n b \n"), (Lines{"a", "", " b "}));
  EXPECT_EQ(split_lines("a\rb\n"), (Lines{"a\rb"}));
  EXPECT_EQ(split_lines("tail\r"), (Lines{"tail\r"}));
  EXPECT_EQ(split_lines("\n"), (Lines{""}));
  EXPECT_TRUE(split_lines("").empty());
}

}  // namespace
}  // namespace quvo::app

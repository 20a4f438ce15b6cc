// Trimming and word splitting at Unicode White_Space, and never into malformed text.
#include "src/app/text/white_space.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quvo::app {
namespace {

struct TrimCase {
  std::string text;
  std::string trimmed;
};

class TrimWhiteSpace : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimWhiteSpace, RemovesOnlyWhiteSpaceAtTheEnds) {
  EXPECT_EQ(trim_white_space(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimWhiteSpace,
    testing::Values(TrimCase{"", ""}, TrimCase{" \t\r\n\v\f", ""}, TrimCase{"  a b  ", "a b"},
                    // NEL, no-break space, ideographic space, line separator, narrow no-break.
                    TrimCase{"\xC2\x85\xC2\xA0x\xE3\x80\x80", "x"},
                    TrimCase{"\xE2\x80\xA8 x \xE2\x80\xAF", "x"},
                    // Zero-width space and BOM are not White_Space.
                    TrimCase{"\xE2\x80\x8Bx\xEF\xBB\xBF", "\xE2\x80\x8Bx\xEF\xBB\xBF"},
                    // An overlong space and a cut-off sequence are kept, not trimmed into.
                    TrimCase{"\xC0\xA0x", "\xC0\xA0x"}, TrimCase{"x \xE3\x80", "x \xE3\x80"},
                    TrimCase{"\xF0\x9F\x98\x80 ", "\xF0\x9F\x98\x80"}));

TEST(SplitWhiteSpace, GivesTheNonEmptyWordsInOrder) {
  EXPECT_EQ(split_white_space(" -InternalBattery-0 (id=1)\t\t85"),
            (std::vector<std::string_view>{"-InternalBattery-0", "(id=1)", "85"}));
  EXPECT_EQ(split_white_space("a\xC2\xA0"
                              "b"),
            (std::vector<std::string_view>{"a", "b"}));
  EXPECT_TRUE(split_white_space(" \t ").empty());
}

}  // namespace
}  // namespace quvo::app

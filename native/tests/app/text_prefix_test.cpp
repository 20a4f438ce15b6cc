// The cut after N characters lands on a boundary; ill-formed bytes before it give no prefix.
#include "src/app/text/text_prefix.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quvo::app {
namespace {

struct PrefixCase {
  const char* label;
  std::string text;
  std::size_t count;
  std::optional<std::size_t> length;
};

void PrintTo(const PrefixCase& c, std::ostream* out) {
  *out << c.label;
}

class Utf8Prefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(Utf8Prefix, EndsOnACharacterBoundary) {
  EXPECT_EQ(utf8_prefix_length(GetParam().text, GetParam().count), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Prefix,
    testing::Values(PrefixCase{"ascii", "abcdef", 3, 3}, PrefixCase{"zero", "abc", 0, 0},
                    PrefixCase{"shorter_than_count", "ab", 10, 2}, PrefixCase{"empty", "", 5, 0},
                    PrefixCase{"two_byte", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, 4},
                    PrefixCase{"three_byte",
                               "\xE2\x82\xAC"
                               "x",
                               1, 3},
                    PrefixCase{"four_byte_max", "\xF4\x8F\xBF\xBF", 1, 4},
                    PrefixCase{"lowest_three_byte", "\xE0\xA0\x80", 1, 3},
                    PrefixCase{"last_before_surrogates", "\xED\x9F\xBF", 1, 3},
                    PrefixCase{"malformed_after_the_cut", "ab\xFF", 2, 2},
                    PrefixCase{"malformed_inside",
                               "a\xFF"
                               "b",
                               2, std::nullopt},
                    PrefixCase{"lone_continuation", "\x80", 1, std::nullopt},
                    PrefixCase{"overlong_two_byte", "\xC1\xBF", 1, std::nullopt},
                    PrefixCase{"overlong_three_byte", "\xE0\x9F\xBF", 1, std::nullopt},
                    PrefixCase{"overlong_four_byte", "\xF0\x8F\xBF\xBF", 1, std::nullopt},
                    PrefixCase{"surrogate", "\xED\xA0\x80", 1, std::nullopt},
                    PrefixCase{"above_10ffff", "\xF4\x90\x80\x80", 1, std::nullopt},
                    PrefixCase{"f5_lead", "\xF5\x80\x80\x80", 1, std::nullopt},
                    PrefixCase{"cut_off", "\xF0\x9F\x98", 1, std::nullopt},
                    PrefixCase{"bad_third_byte",
                               "\xE2\x82"
                               "x",
                               1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quvo::app

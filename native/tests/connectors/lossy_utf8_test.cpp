// Decoding tool output: valid text passes unchanged, each maximal ill-formed part becomes U+FFFD.
#include "src/app/text/lossy_utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quvo::app {
namespace {

struct DecodeCase {
  std::string bytes;
  std::string text;
};

class LossyUtf8 : public testing::TestWithParam<DecodeCase> {};

TEST_P(LossyUtf8, ReplacesEachMaximalIllFormedPart) {
  EXPECT_EQ(lossy_utf8(GetParam().bytes), GetParam().text);
}

const std::string R = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Cases, LossyUtf8,
    testing::Values(DecodeCase{"plain ascii\n", "plain ascii\n"},
                    DecodeCase{"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                               "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                    DecodeCase{std::string("a\0b", 3), std::string("a\0b", 3)},
                    DecodeCase{"\xFF\xFE", R + R},  // never a lead byte
                    DecodeCase{"\xE2\x82"
                               "x",
                               R + "x"},                    // cut-off sequence: one U+FFFD
                    DecodeCase{"x\xF0\x9F\x98", "x" + R},   // cut off at the end
                    DecodeCase{"\xC0\xAF", R + R},          // overlong lead
                    DecodeCase{"\xE0\x80\xAF", R + R + R},  // overlong: second byte out of range
                    DecodeCase{"\xED\xA0\x80", R + R + R},  // a surrogate
                    DecodeCase{"\xF4\x90\x80\x80", R + R + R + R},  // beyond U+10FFFF
                    DecodeCase{"\x80"
                               "a",
                               R + "a"}));

}  // namespace
}  // namespace quvo::app

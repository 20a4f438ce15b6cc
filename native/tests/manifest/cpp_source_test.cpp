// C++ literals of the generated configuration: escapes that cannot run into the next character.
#include "tools/manifest_gen/cpp_source.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quvo::tools {
namespace {

class StringLiteral : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(StringLiteral, EscapesOnlyWhatItMust) {
  EXPECT_EQ(cpp_string_literal(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    CppSource, StringLiteral,
    ::testing::Values(std::pair{std::string("plain text"), std::string("\"plain text\"")},
                      std::pair{std::string("a\"b\\c"), std::string("\"a\\\"b\\\\c\"")},
                      std::pair{std::string("line\n1"), std::string("\"line\\0121\"")},
                      std::pair{std::string("nul\0"
                                            "7",
                                            5),
                                std::string("\"nul\\0007\"")},
                      std::pair{std::string("caf\xc3\xa9"), std::string("\"caf\\303\\251\"")}));

}  // namespace
}  // namespace quvo::tools

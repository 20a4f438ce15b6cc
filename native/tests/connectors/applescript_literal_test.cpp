// Page texts as AppleScript string literals: nothing a page writes can end the literal.
#include "src/app/connectors/applescript_literal.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quvo::app {
namespace {

struct LiteralCase {
  std::string text;
  std::string literal;
};

class AppleScriptLiteral : public testing::TestWithParam<LiteralCase> {};

TEST_P(AppleScriptLiteral, QuotesBecomeSingleQuotesAndBackslashesAreEscaped) {
  EXPECT_EQ(applescript_literal(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppleScriptLiteral,
    testing::Values(LiteralCase{"", R"("")"}, LiteralCase{"plain", R"("plain")"},
                    LiteralCase{R"(say "hi")", R"("say 'hi'")"},
                    LiteralCase{R"(C:\temp\)", R"("C:\\temp\\")"},
                    // A backslash before a quote cannot escape our closing quote.
                    LiteralCase{R"(\")", R"("\\'")"},
                    LiteralCase{"line one\nline two\r\n", "\"line one\nline two\r\n\""},
                    LiteralCase{R"(" & (do shell script "id") & ")",
                                R"("' & (do shell script 'id') & '")"}));

}  // namespace
}  // namespace quvo::app

// Looking up contacts: the filter literal, the line format and what a failed start answers.
#include "src/app/connectors/contacts.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/connectors/fake_tools.hpp"

namespace quvo::app {
namespace {

struct ContactCase {
  std::string line;
  std::string name;
  std::string email;
  std::string phone;
};

class ParseContactLine : public testing::TestWithParam<ContactCase> {};

TEST_P(ParseContactLine, SplitsAtTheFirstTwoSeparatorsAndTrimsNothing) {
  const auto& c = GetParam();
  EXPECT_EQ(parse_contact_line(c.line),
            (nlohmann::json{{"name", c.name}, {"email", c.email}, {"phone", c.phone}}));
}

INSTANTIATE_TEST_SUITE_P(Lines, ParseContactLine,
                         testing::Values(ContactCase{"Ann Lee|ann@example.com|+1 555 0100",
                                                     "Ann Lee", "ann@example.com", "+1 555 0100"},
                                         ContactCase{"A|b|c|d", "A", "b", "c|d"},
                                         ContactCase{"||", "", "", ""},
                                         ContactCase{" Bob | bob@x |", " Bob ", " bob@x ", ""},
                                         ContactCase{"Only name", "Only name", "", ""},
                                         ContactCase{"Name|mail", "Name", "mail", ""}));

TEST(ContactsScript, WritesTheQueryAsOneLiteralAndListsEveryoneForABlankQuery) {
  const auto filtered = contacts_script(R"( Ann "Lee" \ )");
  EXPECT_NE(filtered.find(R"(set matches to (every person whose name contains " Ann 'Lee' \\ "))"),
            std::string::npos)
      << filtered;
  EXPECT_NE(filtered.find("if maxCount > 50 then set maxCount to 50"), std::string::npos);

  const auto everyone = contacts_script(" \t\n");
  EXPECT_NE(everyone.find("set matches to every person\n"), std::string::npos) << everyone;
  EXPECT_EQ(everyone.find("whose"), std::string::npos);
}

class GetContacts : public testing::Test {
 protected:
  tests::FakeTools tools_;
};

TEST_F(GetContacts, SkipsOnlyEmptyLines) {
  tools_.add_printing("osascript", "Ann|a@x|1\n\n  \nBob||\n\n");
  EXPECT_EQ(get_contacts("").value_or("error"), R"([{"email":"a@x","name":"Ann","phone":"1"},)"
                                                R"({"email":"","name":"  ","phone":""},)"
                                                R"({"email":"","name":"Bob","phone":""}])");
  EXPECT_EQ(tools_.script(), contacts_script(""));
}

TEST_F(GetContacts, AScriptErrorAnswersAnEmptyList) {
  tools_.add_printing("osascript", "", 1);
  EXPECT_EQ(get_contacts("Ann").value_or("error"), "[]");
}

TEST_F(GetContacts, FailsWithTheSystemsMessageWhenOsascriptCannotStart) {
  auto answer = get_contacts("Ann");
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace quvo::app

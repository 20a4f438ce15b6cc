// The SQL calls and answers both the native service and the page's test transport must give.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "shell/services/sql/sql.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Replays the cases of a JSON contract file against the SQL plugin, one test per case. The file is
// read while the tests are being registered, and each case's steps run in order as commands to one
// application.
json contract() {
  std::ifstream file(std::string(QUVO_SOURCE_ROOT) + "/manifest/contracts/sql.json");
  return json::parse(file);
}

class SqlContract : public testing::TestWithParam<json> {};

TEST_P(SqlContract, EachStepAnswersAsWritten) {
  // One application serves the whole case, so a later step sees what earlier steps stored, while
  // other cases start fresh.
  tests::WindowlessApp app({make_sql_plugin({"sqlite:contract.db", "sqlite::memory:"})},
                           tests::service_setup());
  int index = 0;
  for (const auto& step : GetParam()["steps"]) {
    SCOPED_TRACE("step " + std::to_string(index++) + ": " + step.dump());
    auto answer = app.call(step["cmd"].get<std::string>(), step["args"]);
    // A step without an "error" key is expected to succeed; for a failing one the error's wording
    // is not compared.
    if (step.value("error", false)) {
      EXPECT_TRUE(answer.is_error()) << answer.text;
    } else {
      // Stops the case here, as an error's text may not parse and later steps may build on this
      // one.
      ASSERT_FALSE(answer.is_error()) << answer.text;
      EXPECT_EQ(json::parse(answer.text), step["answer"]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, SqlContract,
                         testing::ValuesIn(contract()["cases"].get<std::vector<json>>()),
                         [](const testing::TestParamInfo<json>& info) {
                           // Test names may hold only letters, digits and underscores, so "a-b c"
                           // becomes "a_b_c"; case names must still differ after that.
                           std::string name;
                           for (char c : info.param["name"].get<std::string>())
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace quvo::shell::services

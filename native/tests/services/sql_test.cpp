// The SQL commands: addresses, argument decoding and the database file's lifetime.
#include "shell/services/sql/sql.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/services/sql/sql_databases.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Exercises the SQL commands in two ways: database_file is called directly with address strings,
// and the commands run by name through a windowless app that holds only the SQL plugin. A command
// test first loads a database, then executes or selects on it, since a select on a closed database
// is an error. Results are compared as parsed JSON, and refusals by their exact text. What a test
// writes passes between commands through the app's open database or through the file in its data
// directory.
struct AddressCase {
  std::string address;
  bool is_accepted;
};

class DatabaseAddress : public testing::TestWithParam<AddressCase> {};

// The parent check runs only for accepted addresses, because a refused result has no path to read.
// It shows that the name lands directly in the given folder.
TEST_P(DatabaseAddress, AcceptsOnlyPlainFileNames) {
  auto file = database_file(GetParam().address, "/data");
  EXPECT_EQ(file.ok(), GetParam().is_accepted) << GetParam().address;
  if (file) {
    EXPECT_EQ(file->parent_path(), "/data");
  }
}

// Two dots are refused only as the whole name, so "..db" passes while ".." does not. The NUL case
// gives its length, 7 for "sqlite:" plus 3, because a plain literal would end at the NUL.
// Separators, control characters and Unicode line breaks are refused, but an ordinary non-ASCII
// letter is accepted. The prefix must be there in lower case.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DatabaseAddress,
    testing::Values(AddressCase{"sqlite:quvo.db", true}, AddressCase{"sqlite:..db", true},
                    AddressCase{"sqlite:", false}, AddressCase{"sqlite:.", false},
                    AddressCase{"sqlite:..", false}, AddressCase{"sqlite:../quvo.db", false},
                    AddressCase{"sqlite:/etc/quvo.db", false},
                    AddressCase{"sqlite:sub/quvo.db", false},
                    AddressCase{"sqlite:sub\\quvo.db", false},
                    AddressCase{std::string("sqlite:a\0b", 10), false},
                    AddressCase{"sqlite:a\nINFO [sql] forged", false},
                    AddressCase{"sqlite:a\rb", false}, AddressCase{"sqlite:a\x7f", false},
                    AddressCase{"sqlite:a\u2028b", false}, AddressCase{"sqlite:a\u0085b", false},
                    AddressCase{"sqlite::memory:", false}, AddressCase{"sqlite:caf\u00e9.db", true},
                    AddressCase{"quvo.db", false}, AddressCase{"SQLITE:quvo.db", false}));

class SqlServiceTest : public testing::Test {
 protected:
  // The address is fixed, so a test must have loaded "sqlite:quvo.db" before it calls this.
  json select(std::string query, json values = json::array()) {
    return app_.value("plugin:sql|select",
                      {{"db", "sqlite:quvo.db"}, {"query", query}, {"values", values}});
  }
  // GoogleTest builds a new fixture for each test, so a database loaded in one test is not open in
  // the next.
  tests::WindowlessApp app_{{make_sql_plugin({"sqlite:quvo.db", "sqlite::memory:"})},
                            tests::service_setup()};
};

TEST_F(SqlServiceTest, KeepsTheDatabaseInTheDataDirectoryAcrossCloseAndLoad) {
  app_.value("plugin:sql|load", {{"db", "sqlite:quvo.db"}});
  app_.value("plugin:sql|execute", {{"db", "sqlite:quvo.db"},
                                    {"query", "CREATE TABLE kept (v TEXT)"},
                                    {"values", json::array()}});
  // The inner braces make a JSON array of one string, which is bound to the single placeholder.
  app_.value("plugin:sql|execute", {{"db", "sqlite:quvo.db"},
                                    {"query", "INSERT INTO kept VALUES (?)"},
                                    {"values", {"still here"}}});
  EXPECT_TRUE(std::filesystem::is_regular_file(app_.data_dir() / "quvo.db"));

  // Close gets no address here and still closes quvo.db, as the failing select after it shows.
  EXPECT_EQ(app_.value("plugin:sql|close", json::object()), json(true));
  EXPECT_TRUE(
      app_.call("plugin:sql|select", {{"db", "sqlite:quvo.db"}, {"query", "SELECT 1"}}).is_error());
  app_.value("plugin:sql|load", {{"db", "sqlite:quvo.db"}});
  // The connection that wrote the row is gone by now, so the row can only have come from the file.
  EXPECT_EQ(select("SELECT v FROM kept"), json::parse(R"([{"v": "still here"}])"));
}

// "sqlite::memory:" is SQLite's name for a database without a file: it is shared by every load
// until closed, and no file of that name appears.
TEST_F(SqlServiceTest, KeepsAnInMemoryDatabaseOutOfTheDataDirectory) {
  const json memory = {{"db", "sqlite::memory:"}};
  EXPECT_EQ(app_.value("plugin:sql|load", memory), json("sqlite::memory:"));
  app_.value(
      "plugin:sql|execute",
      {{"db", "sqlite::memory:"}, {"query", "CREATE TABLE m (v TEXT)"}, {"values", json::array()}});
  // A second load must join the open database. If it opened a new one, table m would be missing
  // and the insert below would fail.
  app_.value("plugin:sql|load", memory);
  app_.value("plugin:sql|execute", {{"db", "sqlite::memory:"},
                                    {"query", "INSERT INTO m VALUES ('in memory')"},
                                    {"values", json::array()}});
  EXPECT_EQ(
      app_.value("plugin:sql|select", {{"db", "sqlite::memory:"}, {"query", "SELECT v FROM m"}}),
      json::parse(R"([{"v": "in memory"}])"));
  EXPECT_FALSE(std::filesystem::exists(app_.data_dir() / ":memory:"));

  EXPECT_EQ(app_.value("plugin:sql|close", memory), json(true));
  // Loading again before the select means that the error comes from the missing table, not from a
  // database that is not loaded.
  app_.value("plugin:sql|load", memory);
  EXPECT_TRUE(
      app_.call("plugin:sql|select", {{"db", "sqlite::memory:"}, {"query", "SELECT v FROM m"}})
          .is_error());
}

// Calls the command directly because the select helper always sends a values array, and here the
// key must be left out altogether.
TEST_F(SqlServiceTest, TakesAbsentValuesAsNone) {
  app_.value("plugin:sql|load", {{"db", "sqlite:quvo.db"}});
  EXPECT_EQ(app_.value("plugin:sql|select", {{"db", "sqlite:quvo.db"}, {"query", "SELECT 2 AS n"}}),
            json::parse(R"([{"n": 2}])"));
}

struct BadArguments {
  json args;
  std::string error;
};

class SqlArguments : public testing::TestWithParam<BadArguments> {};

// The database is loaded first so that cases naming quvo.db get as far as the fault they are
// about. Only the case naming other.db is meant to stop at the loaded check.
TEST_P(SqlArguments, AreRefusedWithTheDecodersText) {
  tests::WindowlessApp app({make_sql_plugin({"sqlite:quvo.db"})}, tests::service_setup());
  app.value("plugin:sql|load", {{"db", "sqlite:quvo.db"}});
  auto answer = app.call("plugin:sql|select", GetParam().args);
  ASSERT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, GetParam().error);
}

// The braces around "a" matter: they make values an array holding one object, so the element is
// refused. With one pair fewer, values would itself be an object and not a sequence. The last two
// cases have well-formed arguments and fail later, at the lookup of the database and in SQLite.
INSTANTIATE_TEST_SUITE_P(
    Select, SqlArguments,
    testing::Values(
        BadArguments{
            {{"query", "SELECT 1"}},
            "invalid args `db` for command `select`: command select missing required key db"},
        BadArguments{{{"db", "sqlite:quvo.db"}, {"query", "SELECT ?"}, {"values", "x"}},
                     "invalid args `values` for command `select`: invalid type: string \"x\", "
                     "expected a sequence"},
        BadArguments{{{"db", "sqlite:quvo.db"}, {"query", "SELECT ?"}, {"values", {{{"a", 1}}}}},
                     "invalid args `values` for command `select`: invalid type: map, expected a "
                     "number, a string, a boolean or null"},
        BadArguments{{{"db", "sqlite:other.db"}, {"query", "SELECT 1"}},
                     "database sqlite:other.db not loaded"},
        BadArguments{{{"db", "sqlite:quvo.db"}, {"query", "SELECT * FROM nowhere"}},
                     "no such table: nowhere"}));

}  // namespace
}  // namespace quvo::shell::services

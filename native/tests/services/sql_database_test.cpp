// A connection's binding, answers, statement checks, serialization and lock waiting.
#include "shell/services/sql_database.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "tests/services/service_app.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

class SqlDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    auto opened = SqlDatabase::open(dir_.path() / "nested" / "test.db");
    ASSERT_TRUE(opened) << opened.error();
    db_ = *opened;
  }

  json select(std::string_view query, json values = json::array()) {
    auto rows = db_->select(query, values);
    EXPECT_TRUE(rows) << rows.error();
    return rows ? *rows : json();
  }

  tests::TempDir dir_;
  std::shared_ptr<SqlDatabase> db_;
};

TEST_F(SqlDatabaseTest, BindsNumbersBeyondInt64AsRealsAndNegativesAsIntegers) {
  EXPECT_EQ(select("SELECT typeof(?1) AS big, typeof(?2) AS negative, ?2 AS n",
                   json::array({18446744073709551615ull, -5})),
            json::parse(R"([{"big": "real", "negative": "integer", "n": -5}])"));
}

TEST_F(SqlDatabaseTest, AnswersBlobsAsByteArrays) {
  EXPECT_EQ(select("SELECT x'00ff10' AS b, x'' AS empty"),
            json::parse(R"([{"b": [0, 255, 16], "empty": []}])"));
}

TEST_F(SqlDatabaseTest, AllowsTrailingSeparatorsAndComments) {
  EXPECT_EQ(select("SELECT 1 AS one; -- nothing after this\n  "), json::parse(R"([{"one": 1}])"));
}

TEST_F(SqlDatabaseTest, RefusesQueriesThatRunNothingOrMoreThanOneStatement) {
  for (std::string_view query : {"", "  -- only a comment", "SELECT 1; SELECT 2"}) {
    auto rows = db_->select(query, json::array());
    EXPECT_FALSE(rows) << query;
  }
  ASSERT_TRUE(db_->execute("CREATE TABLE t (v INTEGER)", json::array()));
  auto both = db_->execute("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)", json::array());
  ASSERT_FALSE(both);
  EXPECT_EQ(both.error(), "the query holds more than one statement");
  EXPECT_EQ(select("SELECT COUNT(*) AS n FROM t"), json::parse(R"([{"n": 0}])"));
}

TEST_F(SqlDatabaseTest, NamesTheNumberOfValuesAStatementTakes) {
  auto rows = db_->select("SELECT ?1 + ?3 AS n", json::array({1, 2}));
  ASSERT_FALSE(rows);
  EXPECT_EQ(rows.error(), "the statement takes 3 values, 2 given");
}

// Without the per-connection lock one caller's last insert id could be another's.
TEST_F(SqlDatabaseTest, SerializesStatementsSoEachInsertSeesItsOwnId) {
  ASSERT_TRUE(db_->execute("PRAGMA synchronous = OFF", json::array()));  // speed only
  ASSERT_TRUE(
      db_->execute("CREATE TABLE t (id INTEGER PRIMARY KEY, writer INTEGER)", json::array()));
  constexpr int kWriters = 8, kEach = 40;
  std::vector<std::vector<std::int64_t>> ids(kWriters);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([this, w, &ids] {
      for (int i = 0; i < kEach; ++i) {
        auto done = db_->execute("INSERT INTO t (writer) VALUES (?)", json::array({w}));
        if (done) ids[w].push_back((*done)[1].get<std::int64_t>());
      }
    });
  }
  for (auto& writer : writers) writer.join();

  std::set<std::int64_t> seen;
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_EQ(ids[w].size(), static_cast<std::size_t>(kEach));
    for (auto id : ids[w]) {
      EXPECT_TRUE(seen.insert(id).second) << "id " << id << " answered twice";
      EXPECT_EQ(select("SELECT writer FROM t WHERE id = ?", json::array({id})),
                json::array({{{"writer", w}}}));
    }
  }
}

// Another process (here: another connection) holding the write lock is waited for, not failed on.
TEST_F(SqlDatabaseTest, WaitsForALockHeldElsewhere) {
  ASSERT_TRUE(db_->execute("CREATE TABLE t (v INTEGER)", json::array()));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_.path() / "nested" / "test.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr),
      SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  auto done = db_->execute("INSERT INTO t VALUES (2)", json::array());
  release.join();
  sqlite3_close(other);
  ASSERT_TRUE(done) << done.error();
  EXPECT_EQ(select("SELECT COUNT(*) AS n FROM t"), json::parse(R"([{"n": 2}])"));
}

}  // namespace
}  // namespace quvo::shell::services

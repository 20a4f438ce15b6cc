// A connection's binding, answers, statement checks, serialization and lock waiting.
#include "shell/services/sql/sql_database.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "shell/services/sql/sql.hpp"
#include "tests/fakes/temp_dir.hpp"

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

// A statement SQLite stops reading at a NUL would run only its head: "DELETE FROM t" of
// "DELETE FROM t\0 WHERE ...", or the first of two statements with the second unchecked.
TEST_F(SqlDatabaseTest, RefusesAQueryHoldingANulBeforeAnythingRuns) {
  ASSERT_TRUE(db_->execute("CREATE TABLE t (k TEXT)", json::array()));
  ASSERT_TRUE(db_->execute("CREATE TABLE keep (v INTEGER)", json::array()));
  ASSERT_TRUE(db_->execute("INSERT INTO t VALUES ('a'), ('b')", json::array()));
  using namespace std::string_view_literals;
  for (auto query : {"DELETE FROM t\0 WHERE k = 'a'"sv,
                     "INSERT INTO t VALUES ('c')\0; DROP TABLE keep"sv, "SELECT 1\0"sv}) {
    auto done = db_->execute(query, json::array());
    ASSERT_FALSE(done) << query.substr(0, query.find('\0'));
    EXPECT_EQ(done.error(), "the query holds a NUL character");
  }
  EXPECT_EQ(select("SELECT k FROM t ORDER BY k"), json::parse(R"([{"k": "a"}, {"k": "b"}])"));
  EXPECT_EQ(select("SELECT COUNT(*) AS n FROM keep"), json::parse(R"([{"n": 0}])"));
}

// Statements that reach past the connection's own file, or write where SQLite keeps its
// structure, are refused when prepared; the text names why.
struct RefusedStatement {
  std::string query;
  json values;
  std::string error;
};

void PrintTo(const RefusedStatement& c, std::ostream* out) {
  *out << c.query;
}

class SqlDatabaseRefusal : public SqlDatabaseTest,
                           public testing::WithParamInterface<RefusedStatement> {};

TEST_P(SqlDatabaseRefusal, IsRefusedAndLeavesNoFileBehind) {
  const auto outside = dir_.path() / "outside.db";
  std::string query = GetParam().query;
  if (auto at = query.find("OUTSIDE"); at != std::string::npos)
    query.replace(at, 7, outside.string());
  json values = GetParam().values;
  for (auto& value : values)
    if (value == "OUTSIDE") value = outside.string();

  auto done = db_->execute(query, values);
  ASSERT_FALSE(done) << query;
  EXPECT_EQ(done.error(), GetParam().error);
  EXPECT_FALSE(std::filesystem::exists(outside)) << query;
}

INSTANTIATE_TEST_SUITE_P(
    Statements, SqlDatabaseRefusal,
    testing::Values(
        RefusedStatement{"SELECT fts3_tokenizer('simple', x'4141414141414141')", json::array(),
                         "not authorized to use function: fts3_tokenizer"},
        RefusedStatement{"SELECT FTS3_TOKENIZER('simple', ?)", json::array({"AAAAAAAA"}),
                         "not authorized to use function: FTS3_TOKENIZER"},
        RefusedStatement{"SELECT fts3_tokenizer('simple')", json::array(),
                         "not authorized to use function: fts3_tokenizer"},
        RefusedStatement{"ATTACH DATABASE 'OUTSIDE' AS x", json::array(), "not authorized"},
        RefusedStatement{"ATTACH ? AS x", json::array({"OUTSIDE"}), "not authorized"},
        RefusedStatement{"ATTACH '' AS x", json::array(), "not authorized"},
        RefusedStatement{"DETACH DATABASE temp", json::array(), "not authorized"},
        // The copy's ATTACH is SQLite's own, refused as the statement runs.
        RefusedStatement{"VACUUM INTO 'OUTSIDE'", json::array(), "authorization denied"},
        RefusedStatement{"VACUUM INTO ?", json::array({"OUTSIDE"}), "authorization denied"},
        RefusedStatement{"PRAGMA writable_schema = ON", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA main.Writable_Schema = 1", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA writable_schema", json::array(), "not authorized"},
        // What the whole process may use, and where it keeps temporary files.
        RefusedStatement{"PRAGMA hard_heap_limit = 200000", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA soft_heap_limit = 200000", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA temp_store_directory = 'OUTSIDE'", json::array(),
                         "not authorized"},
        RefusedStatement{"PRAGMA data_store_directory = 'OUTSIDE'", json::array(),
                         "not authorized"},
        // How safely the store keeps what it holds.
        RefusedStatement{"PRAGMA secure_delete = OFF", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA main.secure_delete = FAST", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA Ignore_Check_Constraints = ON", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA journal_mode = OFF", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA synchronous = OFF", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA locking_mode = EXCLUSIVE", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA trusted_schema = ON", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA query_only = ON", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA max_page_count = 1", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA busy_timeout = 100000000", json::array(), "not authorized"},
        RefusedStatement{"PRAGMA mmap_size = 1000000000", json::array(), "not authorized"},
        // It would put back SQLite's own LIKE, which runs past any clock.
        RefusedStatement{"PRAGMA case_sensitive_like = ON", json::array(), "not authorized"}));

// Reading a setting, and turning secure deletion on as the page does, still run; a refused heap
// limit leaves the process's own as it was.
TEST_F(SqlDatabaseTest, KeepsHarmlessPragmasAndTheProcessHeapLimit) {
  bound_sqlite_memory(kSqliteMemoryBytes);
  for (const char* query :
       {"PRAGMA secure_delete = ON", "PRAGMA secure_delete = 1", "PRAGMA secure_delete",
        "PRAGMA hard_heap_limit", "PRAGMA journal_mode", "PRAGMA temp_store = MEMORY",
        "PRAGMA user_version = 3", "PRAGMA quick_check"})
    EXPECT_TRUE(db_->execute(query, json::array())) << query;
  EXPECT_EQ(select("PRAGMA secure_delete"), json::parse(R"([{"secure_delete": 1}])"));
  EXPECT_FALSE(db_->execute("PRAGMA hard_heap_limit = 200000", json::array()));
  EXPECT_FALSE(db_->execute("PRAGMA secure_delete = 0", json::array()));
  EXPECT_EQ(sqlite3_hard_heap_limit64(-1), kSqliteMemoryBytes);
  EXPECT_EQ(select("PRAGMA secure_delete"), json::parse(R"([{"secure_delete": 1}])"));
}

struct Instr {
  const char* query;
  json answer;
};

void PrintTo(const Instr& c, std::ostream* out) {
  *out << c.query;
}

class InstrAnswer : public SqlDatabaseTest, public testing::WithParamInterface<Instr> {};

// The same answers as SQLite's own instr().
TEST_P(InstrAnswer, IsSQLitesOwn) {
  EXPECT_EQ(select(std::string("SELECT ") + GetParam().query + " AS n"),
            json::array({{{"n", GetParam().answer}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InstrAnswer,
    testing::Values(Instr{"instr('abcabc', 'ca')", 3}, Instr{"instr('abc', 'x')", 0},
                    Instr{"instr('abc', '')", 1}, Instr{"instr('', '')", 1},
                    Instr{"instr('', 'a')", 0}, Instr{"instr('héllo wörld', 'wö')", 7},
                    Instr{"instr('日本語の本', '本')", 2}, Instr{"instr(x'00ff00ff', x'ff00')", 2},
                    Instr{"instr(x'c3a9c3a9', 'é')", 1}, Instr{"instr(12345, 34)", 3},
                    Instr{"instr(NULL, 'a')", nullptr}, Instr{"instr('a', NULL)", nullptr},
                    Instr{"instr('aaab', 'aab')", 2}));

// A search of tens of megabytes is one step, which no clock looks inside: it answers well within
// the statement's limit rather than holding the connection for a minute. The count after it runs
// steps the clock does look at, so a search that took past the limit fails the statement.
TEST(LongSearch, AnswersWithinTheStatementsLimit) {
  bound_sqlite_memory(kSqliteMemoryBytes);
  tests::TempDir dir;
  auto db = SqlDatabase::open(dir.path() / "search.db",
                              SqlLimits{.max_statement_time = std::chrono::seconds(2)});
  ASSERT_TRUE(db) << db.error();
  auto found = (*db)->select(
      "WITH h(t) AS (SELECT printf('%.*c', 15000000, 'a')), "
      "n(x) AS (SELECT printf('%.*c', 100000, 'a') || 'b'), "
      "c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 100000) "
      "SELECT instr(t, x) AS none, instr(t || 'b', x) AS last, (SELECT count(*) FROM c) AS steps "
      "FROM h, n",
      json::array());
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, json::parse(R"([{"none": 0, "last": 14900001, "steps": 100000}])"));
}

// The same answers as SQLite's own like(), glob() and replace(), asked of a plain connection that
// keeps them: wildcards, escapes, sets and ranges, case, characters beyond ASCII, invalid UTF-8,
// NUL, numbers, nulls and the errors.
TEST_F(SqlDatabaseTest, AnswersLikeGlobAndReplaceAsSQLitesOwn) {
  sqlite3* own = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &own), SQLITE_OK);
  const auto own_answer = [own](const std::string& expression) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(own, ("SELECT quote(" + expression + ")").c_str(), -1, &statement,
                           nullptr) != SQLITE_OK)
      answer = "error";
    else if (sqlite3_step(statement) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    else
      answer = std::string("error: ") + sqlite3_errmsg(own);
    sqlite3_finalize(statement);
    return answer;
  };
  const auto our_answer = [this](const std::string& expression) {
    auto rows = db_->select("SELECT quote(" + expression + ") AS q", json::array());
    if (!rows) return "error: " + rows.error();
    return (*rows)[0]["q"].get<std::string>();
  };

  const std::vector<std::string> texts = {
      "''", "'a'", "'abc'", "'ABC'", "'aXbXc'", "'a%b_c'", "'100% sure'", "'[x]'", "']'", "'-'",
      "'^'", "'héllo wörld'", "'HÉLLO'", "'日本語'", "x'61ff62'", "x'61c362'", "x'610062'",
      "x'e0808062'", "12345", "1.5", "NULL", "'aaaaaaaaab'", "'abcabcabd'"};
  const std::vector<std::string> likes = {
      "''",      "'%'",     "'_'",      "'a%'",     "'%c'",     "'A_C'",     "'%b%'",
      "'a%%c'",  "'%_%'",   "'_%_'",    "'a_c%'",   "'%X_X%'",  "'h_llo%'",  "'HÉ%'",
      "'hÉ%'",   "'日_語'", "'a\\%b%'", "'%\\_%'",  "'a\\'",    "'%a%a%b'",  "'%abd'",
      "'1%5'",   "'1._'",   "NULL",     "'[a]%'",   "x'61ff62'", "x'615f62'", "'a'"};
  const std::vector<std::string> globs = {
      "'*'",     "'?'",    "'a*'",     "'*C'",     "'A?C'",     "'[a-c]*'", "'[^a]*'",
      "'[]]'",   "'[^]]'", "'[-]'",    "'[a-]*'",  "'[!]'",     "'[a'",     "'*[xX]*'",
      "'h?llo*'", "'日?語'", "'[à-ü]*'", "'*a*a*b'", "'?*?'",     "'[]a]*'",  "'[z-a]*'",
      "'[a-c-e]*'", "NULL", "x'61ff62'", "'*'"};
  const std::vector<std::string> escapes = {"'\\'", "'%'", "'_'", "'x'", "'é'", "''", "'ab'",
                                            "NULL"};
  std::vector<std::string> expressions;
  for (const auto& text : texts) {
    for (const auto& like : likes) {
      expressions.push_back(text + " LIKE " + like);
      for (const auto& escape : escapes)
        expressions.push_back(text + " LIKE " + like + " ESCAPE " + escape);
    }
    for (const auto& glob : globs) expressions.push_back(text + " GLOB " + glob);
    for (const auto& from : {"''", "'a'", "'bc'", "'X'", "'é'", "x'00'", "x'0062'", "'aaab'",
                             "NULL", "5"})
      for (const auto& to : {"''", "'zz'", "'ü'", "NULL", "7"})
        expressions.push_back(std::string("replace(") + text + ", " + from + ", " + to + ")");
  }
  expressions.push_back("like('%a', 'ba', 'b', 'c')");
  for (const auto& expression : expressions) {
    const std::string expected = own_answer(expression);
    const std::string ours = our_answer(expression);
    if (expected.rfind("error", 0) == 0)
      EXPECT_EQ(ours.rfind("error", 0), 0u) << expression << " gave " << ours;
    else
      EXPECT_EQ(ours, expected) << expression;
  }
  EXPECT_EQ(our_answer("'ab' LIKE 'a' ESCAPE 'ab'"),
            "error: ESCAPE expression must be a single character");
  sqlite3_close(own);
}

// A pattern of many wildcards over tens of megabytes is one step, which the progress handler never
// looks inside: the match looks at the clock itself, so the statement ends at its limit and the
// database answers the next one at once.
TEST(LongPatternMatch, EndsAtTheStatementsLimitAndLeavesTheDatabaseFree) {
  bound_sqlite_memory(kSqliteMemoryBytes);
  tests::TempDir dir;
  auto db = SqlDatabase::open(dir.path() / "match.db",
                              SqlLimits{.max_statement_time = std::chrono::seconds(1)});
  ASSERT_TRUE(db) << db.error();
  // Each start of the text compares the long run of "a" after the wildcard again.
  const std::string long_run(20000, 'a');
  for (const std::string& query :
       {"SELECT printf('%.*c', 15000000, 'a') LIKE '%" + long_run + "b' AS m",
        "SELECT printf('%.*c', 15000000, 'a') LIKE '_%" + long_run + "_b' AS m",
        "SELECT printf('%.*c', 15000000, 'a') GLOB '*[a]" + long_run + "?b' AS m"}) {
    auto matched = (*db)->select(query, json::array());
    ASSERT_FALSE(matched) << query.substr(0, 60);
    EXPECT_EQ(matched.error(), (*db)->too_long_statement());
    auto next = (*db)->select("SELECT 1 AS one", json::array());
    ASSERT_TRUE(next) << next.error();
  }
}

// A long Y over a long X is replaced in time linear in both, well within the statement's limit.
TEST(LongReplace, AnswersWithinTheStatementsLimit) {
  bound_sqlite_memory(kSqliteMemoryBytes);
  tests::TempDir dir;
  auto db = SqlDatabase::open(dir.path() / "replace.db",
                              SqlLimits{.max_statement_time = std::chrono::seconds(2)});
  ASSERT_TRUE(db) << db.error();
  auto replaced = (*db)->select(
      "WITH h(t) AS (SELECT printf('%.*c', 5000000, 'a')), "
      "n(x) AS (SELECT printf('%.*c', 100000, 'a') || 'b'), "
      "c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 100000) "
      "SELECT length(replace(t, x, 'z')) AS none, "
      "substr(replace(t || 'b', x, 'z'), -3) AS last, (SELECT count(*) FROM c) AS steps "
      "FROM h, n",
      json::array());
  ASSERT_TRUE(replaced) << replaced.error();
  EXPECT_EQ(*replaced, json::parse(R"([{"none": 5000000, "last": "aaz", "steps": 100000}])"));
}

// Setting a tokenizer's pointer is refused above; the built-in tokenizers, full-text search and
// plain VACUUM (which attaches a private database of its own) still work.
TEST_F(SqlDatabaseTest, KeepsFullTextSearchAndVacuumWorking) {
  // Were the pointer set, creating the table below would call through it.
  ASSERT_FALSE(db_->select("SELECT fts3_tokenizer('simple', x'4141414141414141')", json::array()));
  ASSERT_TRUE(
      db_->execute("CREATE VIRTUAL TABLE ft USING fts3(a, tokenize=simple)", json::array()));
  ASSERT_TRUE(db_->execute("CREATE VIRTUAL TABLE ft5 USING fts5(body)", json::array()));
  ASSERT_TRUE(db_->execute("INSERT INTO ft VALUES ('the quick brown fox')", json::array()));
  ASSERT_TRUE(db_->execute("INSERT INTO ft5 VALUES ('a lazy dog sleeps')", json::array()));
  ASSERT_TRUE(db_->execute("CREATE TABLE t (v TEXT)", json::array()));
  ASSERT_TRUE(db_->execute("INSERT INTO t VALUES ('kept')", json::array()));
  ASSERT_TRUE(db_->execute("DELETE FROM t WHERE v = 'none'", json::array()));

  auto vacuumed = db_->execute("VACUUM", json::array());
  ASSERT_TRUE(vacuumed) << vacuumed.error();
  EXPECT_EQ(select("SELECT a FROM ft WHERE ft MATCH 'quick'"),
            json::parse(R"([{"a": "the quick brown fox"}])"));
  EXPECT_EQ(select("SELECT body FROM ft5 WHERE ft5 MATCH 'dog'"),
            json::parse(R"([{"body": "a lazy dog sleeps"}])"));
  EXPECT_EQ(select("SELECT v FROM t"), json::parse(R"([{"v": "kept"}])"));
}

// A full-text index's own tables are SQLite's to write: an ordinary write would corrupt it.
TEST_F(SqlDatabaseTest, KeepsShadowTablesReadOnly) {
  ASSERT_TRUE(db_->execute("CREATE VIRTUAL TABLE ft5 USING fts5(body)", json::array()));
  ASSERT_TRUE(db_->execute("INSERT INTO ft5 VALUES ('a lazy dog')", json::array()));
  auto written = db_->execute("DELETE FROM ft5_data", json::array());
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), "table ft5_data may not be modified");
  EXPECT_EQ(select("SELECT body FROM ft5 WHERE ft5 MATCH 'dog'"),
            json::parse(R"([{"body": "a lazy dog"}])"));
}

// Without the per-connection lock one caller's last insert id could be another's.
TEST_F(SqlDatabaseTest, SerializesStatementsSoEachInsertSeesItsOwnId) {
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

// A query without end in its rows, its time or its value fails with its own text and leaves the
// connection ready for the next one.
constexpr std::string_view kEndlessRows =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c";
constexpr std::string_view kEndlessCount =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";

class SqlLimitsTest : public testing::Test {
 protected:
  void SetUp() override {
    auto opened = SqlDatabase::open(dir_.path() / "limits.db",
                                    SqlLimits{1u << 20, std::chrono::milliseconds(300)});
    ASSERT_TRUE(opened) << opened.error();
    db_ = *opened;
  }

  void expect_usable() {
    auto rows = db_->select("SELECT 41 + 1 AS n", json::array());
    ASSERT_TRUE(rows) << rows.error();
    EXPECT_EQ(*rows, json::parse(R"([{"n": 42}])"));
  }

  tests::TempDir dir_;
  std::shared_ptr<SqlDatabase> db_;
};

constexpr const char* kTooLarge =
    "the query's answer is larger than 1 MiB; ask for fewer rows or smaller values";
constexpr const char* kTooLong = "the statement ran longer than 300 ms and was stopped";
constexpr const char* kValueTooLarge =
    "a value the statement built is larger than 1 MiB; the statement was stopped";

struct Unbounded {
  const char* label;
  std::string_view query;
  const char* error;
};

void PrintTo(const Unbounded& c, std::ostream* out) {
  *out << c.label;
}

class UnboundedQuery : public SqlLimitsTest, public testing::WithParamInterface<Unbounded> {};

TEST_P(UnboundedQuery, FailsAtItsLimitAndTheNextQueryAnswers) {
  auto rows = db_->select(GetParam().query, json::array());
  ASSERT_FALSE(rows);
  EXPECT_EQ(rows.error(), GetParam().error);
  expect_usable();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, UnboundedQuery,
    testing::Values(
        // 20 MB of zeros would be an array of 20 million numbers; the blob is never even made.
        Unbounded{"huge_blob", "SELECT zeroblob(20000000) AS b", kValueTooLarge},
        Unbounded{"huge_text", "SELECT hex(randomblob(600000)) AS t", kValueTooLarge},
        Unbounded{"texts_past_the_answer",
                  "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5) "
                  "SELECT hex(randomblob(300000)) AS t FROM c",
                  kTooLarge},
        Unbounded{"endless_rows", kEndlessRows, kTooLarge},
        Unbounded{"endless_count", kEndlessCount, kTooLong}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SqlLimitsTest, AnAnswerJustWithinTheCapIsWhole) {
  auto rows = db_->select("SELECT zeroblob(60000) AS b", json::array());
  ASSERT_TRUE(rows) << rows.error();
  EXPECT_EQ((*rows)[0]["b"].size(), 60000u);
}

// Where the cap falls: one row of one text value "t" counts the row, the value, its name and its
// text, so a text this much shorter than the cap fills it to the byte.
constexpr std::size_t kOneTextRowCost = 64 + 64 + 1;
constexpr std::size_t kTextFillingTheCap = (1u << 20) - kOneTextRowCost;

struct AtTheCap {
  const char* label;
  std::size_t text_bytes;
  bool is_answered;
};

void PrintTo(const AtTheCap& c, std::ostream* out) {
  *out << c.label;
}

class AnswerAtTheCap : public SqlLimitsTest, public testing::WithParamInterface<AtTheCap> {};

TEST_P(AnswerAtTheCap, AnswersUpToTheCapAndRefusesPastIt) {
  auto rows =
      db_->select("SELECT printf('%.*c', ?, 'x') AS t", json::array({GetParam().text_bytes}));
  if (GetParam().is_answered) {
    ASSERT_TRUE(rows) << rows.error();
    EXPECT_EQ((*rows)[0]["t"].get<std::string>().size(), GetParam().text_bytes);
  } else {
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error(), kTooLarge);
  }
  expect_usable();
}

INSTANTIATE_TEST_SUITE_P(Limits, AnswerAtTheCap,
                         testing::Values(AtTheCap{"a_byte_within", kTextFillingTheCap - 1, true},
                                         AtTheCap{"exactly_at", kTextFillingTheCap, true},
                                         AtTheCap{"a_byte_past", kTextFillingTheCap + 1, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The time limit covers a write too, and what the stopped statement wrote is undone.
TEST_F(SqlLimitsTest, AStoppedWriteLeavesNothingWritten) {
  ASSERT_TRUE(db_->execute("CREATE TABLE t (x INTEGER)", json::array()));
  auto written = db_->execute(
      "INSERT INTO t WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
      "SELECT x FROM c",
      json::array());
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), kTooLong);
  auto count = db_->select("SELECT COUNT(*) AS n FROM t", json::array());
  ASSERT_TRUE(count) << count.error();
  EXPECT_EQ(*count, json::parse(R"([{"n": 0}])"));
  ASSERT_TRUE(db_->execute("INSERT INTO t VALUES (7)", json::array()));
  EXPECT_EQ(*db_->select("SELECT x FROM t", json::array()), json::parse(R"([{"x": 7}])"));
}

// The limit holds the connection only until it strikes: a query waiting its turn then answers.
TEST_F(SqlLimitsTest, AQueryWaitingBehindAnEndlessOneAnswersAfterIt) {
  std::thread endless([this] { EXPECT_FALSE(db_->select(kEndlessCount, json::array())); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  expect_usable();
  endless.join();
}

// One step of these builds hundreds of megabytes inside a single function call, where the clock is
// never looked at: each fails at once with its own text, at the page's real limits, and the
// connection answers the next query.
class RunawayValue : public testing::TestWithParam<Unbounded> {
 protected:
  void SetUp() override {
    bound_sqlite_memory(kSqliteMemoryBytes);
    auto opened = SqlDatabase::open(dir_.path() / "runaway.db");
    ASSERT_TRUE(opened) << opened.error();
    db_ = *opened;
  }
  tests::TempDir dir_;
  std::shared_ptr<SqlDatabase> db_;
};

constexpr const char* kValuePastTheAnswer =
    "a value the statement built is larger than 32 MiB; the statement was stopped";
constexpr const char* kOutOfMemory =
    "the statement needed more memory than the databases may use; it was stopped";

TEST_P(RunawayValue, FailsAtOnceAndTheNextQueryAnswers) {
  const auto started = std::chrono::steady_clock::now();
  if (GetParam().label == std::string_view("cached_temp_table")) {
    ASSERT_TRUE(db_->execute("PRAGMA temp_store = MEMORY", json::array()));
  }
  auto rows = db_->select(GetParam().query, json::array());
  ASSERT_FALSE(rows) << rows->dump().substr(0, 200);
  EXPECT_EQ(rows.error(), GetParam().error);
  // Far inside the statement's own time limit: it was the size that stopped it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  auto next = db_->select("SELECT 41 + 1 AS n", json::array());
  ASSERT_TRUE(next) << next.error();
  EXPECT_EQ(*next, json::parse(R"([{"n": 42}])"));
}

INSTANTIATE_TEST_SUITE_P(
    PageLimits, RunawayValue,
    testing::Values(
        Unbounded{"random_blob", "SELECT length(randomblob(900000000)) AS n", kValuePastTheAnswer},
        Unbounded{"hex_of_zeros", "SELECT length(hex(zeroblob(450000000))) AS n",
                  kValuePastTheAnswer},
        Unbounded{"doubling_text",
                  "WITH RECURSIVE d(s) AS (SELECT 'x' UNION ALL SELECT s || s FROM d "
                  "WHERE length(s) < 536870912) SELECT max(length(s)) AS n FROM d",
                  kOutOfMemory},
        Unbounded{"materialized_texts",
                  "WITH m AS MATERIALIZED (SELECT hex(zeroblob(400000000)) AS a, "
                  "hex(zeroblob(400000000)) AS b) SELECT length(a) + length(b) AS n FROM m",
                  kValuePastTheAnswer},
        // Each row within the value limit, the table of them far past what SQLite may hold.
        Unbounded{"cached_temp_table",
                  "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40), "
                  "m AS MATERIALIZED (SELECT randomblob(30000000) AS b FROM c) "
                  "SELECT count(*) AS n FROM m",
                  kOutOfMemory}),
    [](const auto& info) { return std::string(info.param.label); });

// Three databases at once, each building a huge text: none gets far, and each says so itself.
TEST(RunawayValues, OnThreeDatabasesAtOnceEachFailWithItsOwnText) {
  bound_sqlite_memory(kSqliteMemoryBytes);
  tests::TempDir dir;
  std::vector<std::thread> runs;
  std::vector<std::string> errors(3);
  for (std::size_t i = 0; i < errors.size(); ++i) {
    runs.emplace_back([&dir, &errors, i] {
      auto db = SqlDatabase::open(dir.path() / ("db" + std::to_string(i) + ".db"));
      if (!db) return;
      auto rows = (*db)->select("SELECT length(hex(randomblob(400000000))) AS n", json::array());
      errors[i] = rows ? "answered" : rows.error();
    });
  }
  for (auto& run : runs) run.join();
  for (const auto& error : errors) EXPECT_EQ(error, kValuePastTheAnswer);
}

TEST_F(SqlLimitsTest, ASoundFileHasNoDamage) {
  ASSERT_TRUE(db_->execute("CREATE TABLE t (x TEXT)", json::array()));
  auto damage = db_->damage();
  ASSERT_TRUE(damage) << damage.error();
  EXPECT_FALSE(*damage);
}

}  // namespace
}  // namespace quvo::shell::services

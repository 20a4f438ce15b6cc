// One open SQLite database shared by every caller that loads it. Any thread: statements run one at
// a time on the connection, and a database locked by another process is waited for a while. No
// statement holds the connection, or grows an answer, without bound.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "shell/core/result.hpp"
#include "shell/services/sql/answer_budget.hpp"
#include "shell/services/sql/call_clock.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quvo::shell::services {

struct SqlLimits {
  // What one answer may hold, counted as it is built: the text and bytes of its values and what
  // each row and value costs besides. A page's own reads stay far below it.
  // It bounds each string, blob and row a statement builds too, so no single step of one can make
  // a value far past the answer before the step ends.
  std::size_t max_answer_bytes = 32u << 20;
  // How long one statement may run, its rows included. Waiting for another connection's lock
  // counts too, so this is well above that wait.
  std::chrono::milliseconds max_statement_time{10000};
  // How long a statement waits for a lock another connection holds before it fails.
  std::chrono::milliseconds lock_wait{5000};
};

// What SQLite may hold in this process, across every connection: past the soft bound it gives
// back cached pages, past the hard one an allocation fails and the statement ends with
// out_of_memory(). Process-wide in SQLite, so set once, by whoever opens the page's databases.
void bound_sqlite_memory(std::int64_t hard_bytes);

// The texts a load or a statement fails with when the file itself is fine but cannot be used as
// it is now: another program holds its lock, it cannot be read, it cannot be written, the disk is
// full, or a change cut off before it ended waits in a folder that takes no writes to be undone.
// The file is left where and as it is.
std::string busy_database();
std::string unreadable_database();
std::string read_only_database();
std::string full_database();
std::string journal_left_database();

class SqlDatabase {
 public:
  // Opens the file, creating it (and its folder) when missing.
  static core::Result<std::shared_ptr<SqlDatabase>> open(const std::filesystem::path& file,
                                                         SqlLimits limits = {});
  // A database without a file, gone when the connection closes.
  static core::Result<std::shared_ptr<SqlDatabase>> open_in_memory(SqlLimits limits = {});
  ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  // `values` fill the statement's parameters by position ("?" counts up, "?N" names the N-th):
  // integers as integers, other numbers as reals, text, null, booleans as 1 and 0. There must be
  // exactly as many values as the statement has parameters, and the query holds one statement
  // and no NUL character. The statement reaches no other database file (no ATTACH, no VACUUM
  // INTO), cannot set a full-text tokenizer, write the schema directly, or set a pragma that
  // reaches past it (see is_refused_pragma).

  // The rows as objects keyed by column name or alias; INTEGER and REAL columns are numbers, BLOB
  // columns arrays of byte values.
  // The answer's share of what all answers may hold grows on `lease` as its rows are built; a
  // statement whose share is not given within its time limit fails with too_long_statement().
  core::Result<nlohmann::json> select(std::string_view query, const nlohmann::json& values,
                                      AnswerBudget::Lease& lease);
  core::Result<nlohmann::json> select(std::string_view query, const nlohmann::json& values);
  // [rows affected, last insert id]; statements that change no rows (CREATE, say) affect 0.
  core::Result<nlohmann::json> execute(std::string_view query, const nlohmann::json& values);
  // Both fail with too_large_answer(), too_large_value(), out_of_memory() or too_long_statement()
  // at their limits, with the texts above when the file cannot take the statement now, and the
  // database stays as it was before the statement.

  // What is wrong with the file: none for a sound database (rows breaking their constraints
  // included), the damage found for a file that is no database or has damaged pages or indexes.
  // Fails with busy_database(), journal_left_database() or unreadable_database(), saying nothing
  // of the content, when the file cannot be read now (locked, no permission, a failing disk).
  // Reads the whole file, with no time limit.
  core::Result<std::optional<std::string>> damage();
  // Whether the file could be opened only for reading (its permissions, a read-only mount).
  bool is_read_only();

  std::string too_large_answer() const;
  std::string too_large_value() const;
  std::string too_long_statement() const;
  static std::string out_of_memory();

 private:
  SqlDatabase(sqlite3* db, SqlLimits limits);
  static core::Result<std::shared_ptr<SqlDatabase>> open_connection(const char* name, int flags,
                                                                    std::string_view shown_name,
                                                                    SqlLimits limits);
  static int authorize(void* self, int action, const char* detail, const char* more,
                       const char* schema, const char* trigger);
  static int on_progress(void* self);

  // Runs one statement's time limit for as long as it lives.
  class StatementClock {
   public:
    explicit StatementClock(SqlDatabase& db);
    ~StatementClock();
    StatementClock(const StatementClock&) = delete;
    StatementClock& operator=(const StatementClock&) = delete;

   private:
    SqlDatabase& db_;
  };

  int step(sqlite3_stmt* statement);
  // The statement's failure, in the shell's words where it hit a limit or the file's state.
  core::Failure step_failure(int rc) const;

  std::mutex mutex_;
  sqlite3* db_;
  const SqlLimits limits_;
  // When the running statement is stopped; none while no statement of ours runs.
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  bool is_past_deadline_ = false;
  // Asked by the functions that look at the clock inside one long call.
  const IsPastClock is_past_clock_;
  // True only while one of our statements is being stepped: SQL that SQLite prepares itself then
  // (VACUUM's own ATTACH of a private database) is told apart from the page's statements.
  bool is_stepping_ = false;
};

}  // namespace quvo::shell::services

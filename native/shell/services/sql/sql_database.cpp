// One SQLite connection: preparing, binding by position and reading rows into JSON.
#include "shell/services/sql/sql_database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "shell/services/sql/instr_function.hpp"
#include "shell/services/sql/pattern_functions.hpp"
#include "shell/services/sql/refused_pragma.hpp"
#include "shell/services/sql/replace_function.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// How often, in virtual-machine steps, a running statement looks at its clock.
constexpr int kProgressSteps = 1000;
// What a row and a value cost in an answer besides their payload: the JSON value, its key and its
// slot in the row. A blob's every byte becomes a JSON number of its own.
constexpr std::size_t kRowCost = 64;
constexpr std::size_t kValueCost = 64;

class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

core::Failure sqlite_error(sqlite3* db) {
  return core::fail(sqlite3_errmsg(db));
}

bool is_damage(int rc) {
  return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

bool is_busy(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// A change that was cut off (a crash, the power) leaves its journal beside the file; SQLite must
// undo it before anything is read, and cannot where the folder takes no writes.
bool is_journal_left(sqlite3* db, int rc) {
  if ((rc & 0xff) != SQLITE_IOERR && rc != SQLITE_READONLY_ROLLBACK) return false;
  const char* file = sqlite3_db_filename(db, "main");
  if (!file || file[0] == '\0') return false;
  std::error_code error;
  return std::filesystem::exists(std::string(file) + "-journal", error);
}

// quick_check reports rows that break their table's CHECK, NOT NULL or strict type as well as
// damage; such a row is the content's, and the file around it is sound.
bool is_row_fault(std::string_view line) {
  if (line.starts_with("CHECK constraint failed in ") || line.starts_with("NULL value in "))
    return true;
  return line.starts_with("non-") && line.find(" value in ") != std::string_view::npos &&
         !line.starts_with("non-unique entry");
}

core::Result<void> bind(sqlite3* db, sqlite3_stmt* stmt, int index, const json& value) {
  int rc = SQLITE_OK;
  if (value.is_null()) {
    rc = sqlite3_bind_null(stmt, index);
  } else if (value.is_boolean()) {
    rc = sqlite3_bind_int64(stmt, index, value.get<bool>() ? 1 : 0);
  } else if (value.is_number_integer() && !value.is_number_unsigned()) {
    rc = sqlite3_bind_int64(stmt, index, value.get<std::int64_t>());
  } else if (value.is_number_unsigned()) {
    // Beyond SQLite's 64-bit integers an unsigned number can only be kept as a real.
    auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      rc = sqlite3_bind_int64(stmt, index, static_cast<std::int64_t>(n));
    else
      rc = sqlite3_bind_double(stmt, index, static_cast<double>(n));
  } else if (value.is_number_float()) {
    rc = sqlite3_bind_double(stmt, index, value.get<double>());
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    rc = sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else {
    return core::fail("a value to bind must be a number, a string, a boolean or null");
  }
  if (rc != SQLITE_OK) return sqlite_error(db);
  return {};
}

bool is_named(const char* name, const char* wanted) {
  return name && sqlite3_stricmp(name, wanted) == 0;
}

// Prepares the one statement of `query` and binds `values`; nothing has run when this fails.
core::Result<void> prepare(sqlite3* db, std::string_view query, const json& values,
                           Statement& statement) {
  // SQLite reads a statement only up to a NUL, so the rest would go unseen and unchecked.
  if (query.find('\0') != std::string_view::npos)
    return core::fail("the query holds a NUL character");
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(db, query.data(), static_cast<int>(query.size()), 0, statement.out(),
                         &tail) != SQLITE_OK)
    return sqlite_error(db);
  if (!statement.get()) return core::fail("the query holds no statement");

  // A second statement would otherwise be dropped without a word; only blanks and comments may
  // follow the first.
  std::size_t rest = static_cast<std::size_t>(tail - query.data());
  if (rest < query.size()) {
    Statement next;
    if (sqlite3_prepare_v3(db, tail, static_cast<int>(query.size() - rest), 0, next.out(),
                           nullptr) != SQLITE_OK)
      return sqlite_error(db);
    if (next.get()) return core::fail("the query holds more than one statement");
  }

  const auto given = values.is_array() ? values.size() : 0;
  const auto wanted = static_cast<std::size_t>(sqlite3_bind_parameter_count(statement.get()));
  if (given != wanted)
    return core::fail("the statement takes " + std::to_string(wanted) + " values, " +
                      std::to_string(given) + " given");
  for (std::size_t i = 0; i < given; ++i) {
    auto bound = bind(db, statement.get(), static_cast<int>(i + 1), values[i]);
    if (!bound) return bound.failure();
  }
  return {};
}

// Read before the value is built, so a huge one is refused without being made. Only a text or a
// blob is asked its length: asking a number would convert it.
std::size_t answer_cost(sqlite3_stmt* stmt, int column, std::size_t name_length) {
  std::size_t payload = 0;
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_TEXT:
      payload = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
      break;
    case SQLITE_BLOB:
      payload = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)) * sizeof(json);
      break;
    default:
      break;
  }
  return kValueCost + name_length + payload;
}

std::string size_text(std::size_t bytes) {
  constexpr std::size_t kMiB = 1u << 20;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string duration_text(std::chrono::milliseconds time) {
  if (time.count() % 1000 == 0) return std::to_string(time.count() / 1000) + " seconds";
  return std::to_string(time.count()) + " ms";
}

json column_value(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(stmt, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, column));
      json out = json::array();
      for (int i = 0, n = sqlite3_column_bytes(stmt, column); i < n; ++i) out.push_back(bytes[i]);
      return out;
    }
    default:
      return nullptr;
  }
}

}  // namespace

void bound_sqlite_memory(std::int64_t hard_bytes) {
  sqlite3_hard_heap_limit64(hard_bytes);
  sqlite3_soft_heap_limit64(hard_bytes / 2);
}

std::string busy_database() {
  return "the database is in use by another program; it is left as it is";
}

std::string unreadable_database() {
  return "the database cannot be read; it is left as it is";
}

std::string read_only_database() {
  return "the database cannot be written; it is left as it is";
}

std::string full_database() {
  return "the disk is full, so nothing more can be saved; the database is left as it is";
}

std::string journal_left_database() {
  return "the database has an unfinished change that cannot be undone in a folder that cannot be "
         "written; it is left as it is";
}

core::Result<std::shared_ptr<SqlDatabase>> SqlDatabase::open(const std::filesystem::path& file,
                                                             SqlLimits limits) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    return core::fail("cannot create " + file.parent_path().string() + ": " + error.message());
  // No URI names: the file name is taken as it is.
  return open_connection(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         file.filename().string(), limits);
}

core::Result<std::shared_ptr<SqlDatabase>> SqlDatabase::open_in_memory(SqlLimits limits) {
  return open_connection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, "memory", limits);
}

core::Result<std::shared_ptr<SqlDatabase>> SqlDatabase::open_connection(const char* name, int flags,
                                                                        std::string_view shown_name,
                                                                        SqlLimits limits) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name, &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return core::fail("cannot open " + std::string(shown_name) + ": " + message);
  }
  sqlite3_busy_timeout(db, static_cast<int>(limits.lock_wait.count()));
  // The progress handler runs between steps, never inside one function call, so only these bound
  // what one randomblob() or a doubling of a string builds at once.
  const auto max_length = static_cast<int>(
      std::min<std::size_t>(limits.max_answer_bytes, std::numeric_limits<int>::max()));
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, max_length);
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, max_length);
  sqlite3_extended_result_codes(db, 1);
  // Defensive mode keeps ordinary SQL from corrupting the file (shadow tables, the schema
  // version, journal off). The tokenizer switch only covers the literal form of fts3_tokenizer;
  // the authorizer refuses the function whatever its arguments.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
  auto opened = std::shared_ptr<SqlDatabase>(new SqlDatabase(db, limits));
  sqlite3_set_authorizer(db, &SqlDatabase::authorize, opened.get());
  use_linear_instr(db);
  use_linear_replace(db);
  use_clocked_patterns(db, &opened->is_past_clock_);
  sqlite3_progress_handler(db, kProgressSteps, &SqlDatabase::on_progress, opened.get());
  return opened;
}

// fts3_tokenizer with a second argument installs a pointer SQLite later calls through. ATTACH
// reaches any file on the machine (and VACUUM INTO writes one): only VACUUM's own attach of a
// private temporary database, named "", is let through. Pragmas that reach past the statement
// (the process's memory, the store's safety) are not the page's to set.
int SqlDatabase::authorize(void* self, int action, const char* detail, const char* more,
                           const char* /*schema*/, const char* /*trigger*/) {
  switch (action) {
    case SQLITE_FUNCTION:
      return is_named(more, "fts3_tokenizer") ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_ATTACH: {
      const bool is_private = detail && detail[0] == '\0';
      return is_private && static_cast<SqlDatabase*>(self)->is_stepping_ ? SQLITE_OK : SQLITE_DENY;
    }
    case SQLITE_DETACH:
      return SQLITE_DENY;
    case SQLITE_PRAGMA:
      return is_refused_pragma(detail, more) ? SQLITE_DENY : SQLITE_OK;
    default:
      return SQLITE_OK;
  }
}

SqlDatabase::SqlDatabase(sqlite3* db, SqlLimits limits)
    : db_(db), limits_(limits), is_past_clock_([this] {
        if (!deadline_ || std::chrono::steady_clock::now() < *deadline_) return false;
        is_past_deadline_ = true;
        return true;
      }) {}

// A non-zero answer interrupts the statement; SQLite then undoes what it changed.
int SqlDatabase::on_progress(void* self) {
  return static_cast<SqlDatabase*>(self)->is_past_clock_() ? 1 : 0;
}

core::Failure SqlDatabase::step_failure(int rc) const {
  if (is_past_deadline_) return core::fail(too_long_statement());
  switch (rc & 0xff) {
    case SQLITE_TOOBIG:
      return core::fail(too_large_value());
    case SQLITE_NOMEM:
      return core::fail(out_of_memory());
    case SQLITE_FULL:
      return core::fail(full_database());
    default:
      if (is_journal_left(db_, rc)) return core::fail(journal_left_database());
      if ((rc & 0xff) == SQLITE_READONLY) return core::fail(read_only_database());
      if (is_busy(rc)) return core::fail(busy_database());
      return sqlite_error(db_);
  }
}

std::string SqlDatabase::too_large_value() const {
  return "a value the statement built is larger than " + size_text(limits_.max_answer_bytes) +
         "; the statement was stopped";
}

std::string SqlDatabase::out_of_memory() {
  return "the statement needed more memory than the databases may use; it was stopped";
}

std::string SqlDatabase::too_large_answer() const {
  return "the query's answer is larger than " + size_text(limits_.max_answer_bytes) +
         "; ask for fewer rows or smaller values";
}

std::string SqlDatabase::too_long_statement() const {
  return "the statement ran longer than " + duration_text(limits_.max_statement_time) +
         " and was stopped";
}

int SqlDatabase::step(sqlite3_stmt* statement) {
  is_stepping_ = true;
  const int rc = sqlite3_step(statement);
  is_stepping_ = false;
  return rc;
}

// Damage shows as "not a database" or "malformed", or as quick_check's list of faults in the file's
// pages and indexes; a lock held elsewhere, a failing disk or a row breaking its constraints says
// nothing about the file itself.
core::Result<std::optional<std::string>> SqlDatabase::damage() {
  std::lock_guard lock(mutex_);
  Statement statement;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, statement.out(), nullptr);
  std::string faults;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = step(statement.get());
    if (rc != SQLITE_ROW) break;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const std::string_view line = text ? text : "";
    if (line == "ok" || is_row_fault(line)) continue;
    if (!faults.empty()) faults += "; ";
    faults += line;
  }
  if (rc != SQLITE_DONE) {
    if (is_damage(rc)) return std::optional<std::string>(sqlite3_errmsg(db_));
    if (is_busy(rc)) return core::fail(busy_database());
    if (is_journal_left(db_, rc)) return core::fail(journal_left_database());
    return core::fail(unreadable_database());
  }
  if (!faults.empty()) return std::optional<std::string>(std::move(faults));
  return std::optional<std::string>();
}

bool SqlDatabase::is_read_only() {
  std::lock_guard lock(mutex_);
  return sqlite3_db_readonly(db_, "main") == 1;
}

SqlDatabase::StatementClock::StatementClock(SqlDatabase& db) : db_(db) {
  db_.deadline_ = std::chrono::steady_clock::now() + db_.limits_.max_statement_time;
  db_.is_past_deadline_ = false;
}

SqlDatabase::StatementClock::~StatementClock() {
  db_.deadline_.reset();
}

SqlDatabase::~SqlDatabase() {
  sqlite3_close_v2(db_);
}

core::Result<json> SqlDatabase::select(std::string_view query, const json& values) {
  AnswerBudget::Lease unbounded;
  return select(query, values, unbounded);
}

core::Result<json> SqlDatabase::select(std::string_view query, const json& values,
                                       AnswerBudget::Lease& lease) {
  std::lock_guard lock(mutex_);
  Statement statement;
  if (auto ready = prepare(db_, query, values, statement); !ready) return ready.failure();

  StatementClock clock(*this);
  json rows = json::array();
  std::size_t answer_bytes = 0;
  const int columns = sqlite3_column_count(statement.get());
  while (true) {
    int rc = step(statement.get());
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) return step_failure(rc);
    json row = json::object();
    answer_bytes += kRowCost;
    for (int c = 0; c < columns; ++c) {
      const char* name = sqlite3_column_name(statement.get(), c);  // null only when out of memory
      const std::string_view key = name ? name : "";
      answer_bytes += answer_cost(statement.get(), c, key.size());
      if (answer_bytes > limits_.max_answer_bytes) return core::fail(too_large_answer());
      if (!lease.grow_to(answer_bytes, *deadline_)) return core::fail(too_long_statement());
      row[std::string(key)] = column_value(statement.get(), c);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

core::Result<json> SqlDatabase::execute(std::string_view query, const json& values) {
  std::lock_guard lock(mutex_);
  Statement statement;
  if (auto ready = prepare(db_, query, values, statement); !ready) return ready.failure();

  // sqlite3_changes() still reports the last INSERT, UPDATE or DELETE after other statements, so
  // a statement that changed nothing is told apart by the connection's running total.
  const auto total_before = sqlite3_total_changes64(db_);
  StatementClock clock(*this);
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = step(statement.get());
  if (rc != SQLITE_DONE) return step_failure(rc);
  const auto affected = sqlite3_total_changes64(db_) == total_before ? 0 : sqlite3_changes64(db_);
  return json::array({affected, sqlite3_last_insert_rowid(db_)});
}

}  // namespace quvo::shell::services

// One open SQLite database shared by every caller that loads it. Any thread: statements run one at
// a time on the connection, and a database locked by another process is waited for a while.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "shell/core/result.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quvo::shell::services {

class SqlDatabase {
 public:
  // Opens the file, creating it (and its folder) when missing.
  static core::Result<std::shared_ptr<SqlDatabase>> open(const std::filesystem::path& file);
  // A database without a file, gone when the connection closes.
  static core::Result<std::shared_ptr<SqlDatabase>> open_in_memory();
  ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  // `values` fill the statement's parameters by position ("?" counts up, "?N" names the N-th):
  // integers as integers, other numbers as reals, text, null, booleans as 1 and 0. There must be
  // exactly as many values as the statement has parameters, and the query holds one statement
  // and no NUL character. The statement reaches no other database file (no ATTACH, no VACUUM
  // INTO), cannot set a full-text tokenizer or write the schema directly.

  // The rows as objects keyed by column name or alias; INTEGER and REAL columns are numbers, BLOB
  // columns arrays of byte values.
  core::Result<nlohmann::json> select(std::string_view query, const nlohmann::json& values);
  // [rows affected, last insert id]; statements that change no rows (CREATE, say) affect 0.
  core::Result<nlohmann::json> execute(std::string_view query, const nlohmann::json& values);

 private:
  explicit SqlDatabase(sqlite3* db) : db_(db) {}
  static core::Result<std::shared_ptr<SqlDatabase>> open_connection(const char* name, int flags,
                                                                    std::string_view shown_name);
  static int authorize(void* self, int action, const char* detail, const char* more,
                       const char* schema, const char* trigger);
  int step(sqlite3_stmt* statement);

  std::mutex mutex_;
  sqlite3* db_;
  // True only while one of our statements is being stepped: SQL that SQLite prepares itself then
  // (VACUUM's own ATTACH of a private database) is told apart from the page's statements.
  bool is_stepping_ = false;
};

}  // namespace quvo::shell::services

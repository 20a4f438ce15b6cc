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

namespace quvo::shell::services {

class SqlDatabase {
 public:
  // Opens the file, creating it (and its folder) when missing.
  static core::Result<std::shared_ptr<SqlDatabase>> open(const std::filesystem::path& file);
  ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  // `values` fill the statement's parameters by position ("?" counts up, "?N" names the N-th):
  // integers as integers, other numbers as reals, text, null, booleans as 1 and 0. There must be
  // exactly as many values as the statement has parameters, and the query holds one statement.

  // The rows as objects keyed by column name or alias; INTEGER and REAL columns are numbers, BLOB
  // columns arrays of byte values.
  core::Result<nlohmann::json> select(std::string_view query, const nlohmann::json& values);
  // [rows affected, last insert id]; statements that change no rows (CREATE, say) affect 0.
  core::Result<nlohmann::json> execute(std::string_view query, const nlohmann::json& values);

 private:
  explicit SqlDatabase(sqlite3* db) : db_(db) {}

  std::mutex mutex_;
  sqlite3* db_;
};

}  // namespace quvo::shell::services

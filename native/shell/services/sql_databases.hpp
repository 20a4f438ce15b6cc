// The databases the page has loaded, by the address it loaded them with ("sqlite:quvo.db"): one
// connection per database, kept until it is closed. Any thread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

class SqlDatabase;

class SqlDatabases {
 public:
  // Opens the database on first load; later loads share its connection.
  core::Result<std::shared_ptr<SqlDatabase>> load(const std::string& address,
                                                  const std::filesystem::path& data_dir);
  core::Result<std::shared_ptr<SqlDatabase>> get(std::string_view address) const;
  // A statement still running keeps its connection until it ends.
  core::Result<void> close(std::string_view address);
  void close_all();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<SqlDatabase>, std::less<>> open_;
};

// The file an address names: "sqlite:" and a plain file name inside the application's data
// directory. Folders, "." and ".." are refused, so the page cannot reach files elsewhere, and so
// are control characters and names SQLite treats specially (":memory:"); "sqlite::memory:" is
// loaded as a database without a file.
core::Result<std::filesystem::path> database_file(std::string_view address,
                                                  const std::filesystem::path& data_dir);

}  // namespace quvo::shell::services

// The databases the page has loaded, by the address it loaded them with ("sqlite:quvo.db"): one
// connection per database, kept until it is closed. Any thread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"
#include "shell/services/sql/sql_database.hpp"

namespace quvo::shell::services {

using SqlAddresses = std::set<std::string, std::less<>>;

class SqlDatabases {
 public:
  // Only `addresses` load: the application's own databases. Any other file of the data directory
  // (the web view's own storage, say) is no business of the page's.
  explicit SqlDatabases(SqlAddresses addresses, SqlLimits limits = {})
      : addresses_(std::move(addresses)), limits_(limits) {}

  // Opens the database on first load; later loads share its connection. A file that is no database
  // or fails its integrity check at that first load (a folder in its place too) is set aside, kept,
  // logged, and a fresh database starts in its place. One that is only locked by another program,
  // or cannot be read, fails with busy_database() or unreadable_database() and is left in place,
  // and the next load tries again.
  core::Result<std::shared_ptr<SqlDatabase>> load(const std::string& address,
                                                  const std::filesystem::path& data_dir);
  // The names the address's damaged files were kept under since the last time this was asked, so
  // whoever asks first learns of each once.
  std::vector<std::string> take_set_aside(std::string_view address);
  core::Result<std::shared_ptr<SqlDatabase>> get(std::string_view address) const;
  // A statement still running keeps its connection until it ends.
  core::Result<void> close(std::string_view address);
  void close_all();

 private:
  core::Result<std::shared_ptr<SqlDatabase>> open_sound(const std::string& address,
                                                        const std::filesystem::path& file);

  const SqlAddresses addresses_;
  const SqlLimits limits_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<SqlDatabase>, std::less<>> open_;
  std::map<std::string, std::vector<std::string>, std::less<>> set_aside_;
};

// "database <address> is not one of this app's databases", with a long address cut short.
std::string unknown_database(std::string_view address);

// The file an address names: "sqlite:" and a plain file name inside the application's data
// directory. Folders, "." and ".." are refused, so the page cannot reach files elsewhere, and so
// are control characters and names SQLite treats specially (":memory:"); "sqlite::memory:" is
// loaded as a database without a file.
core::Result<std::filesystem::path> database_file(std::string_view address,
                                                  const std::filesystem::path& data_dir);

}  // namespace quvo::shell::services

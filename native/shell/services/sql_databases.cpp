// Loaded databases by address, and the one place an address becomes a file.
#include "shell/services/sql_databases.hpp"

#include "shell/services/sql_database.hpp"

namespace quvo::shell::services {
namespace {

// Turns an address into a file path in the data directory and shares one connection per address
// through a map. Loading checks the address first, then finds or opens the connection under the
// mutex; lookups and closing use the same address as key and fail when nothing is loaded under it.
constexpr std::string_view kScheme = "sqlite:";

core::Failure not_loaded(std::string_view address) {
  return core::fail("database " + std::string(address) + " not loaded");
}

}  // namespace

core::Result<std::filesystem::path> database_file(std::string_view address,
                                                  const std::filesystem::path& data_dir) {
  std::string_view name = address.starts_with(kScheme) ? address.substr(kScheme.size()) : "";
  // The explicit length of 3 keeps the NUL in the searched set. "sqlite:quvo.db" yields "quvo.db",
  // while "sqlite:a/b.db" is refused for its slash.
  bool is_plain_name = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  if (!is_plain_name)
    return core::fail("invalid database address " + std::string(address) +
                      ": expected \"sqlite:\" and a file name");
  return data_dir / std::string(name);
}

core::Result<std::shared_ptr<SqlDatabase>> SqlDatabases::load(
    const std::string& address, const std::filesystem::path& data_dir) {
  auto file = database_file(address, data_dir);
  if (!file) return file.failure();
  std::lock_guard lock(mutex_);
  if (auto found = open_.find(address); found != open_.end()) return found->second;
  // Opening under the lock keeps two first loads of one address from opening two connections. A
  // failed open stores nothing, so the next load tries again.
  auto opened = SqlDatabase::open(*file);
  if (!opened) return opened.failure();
  open_.emplace(address, *opened);
  return *opened;
}

core::Result<std::shared_ptr<SqlDatabase>> SqlDatabases::get(std::string_view address) const {
  std::lock_guard lock(mutex_);
  auto found = open_.find(address);
  if (found == open_.end()) return not_loaded(address);
  return found->second;
}

core::Result<void> SqlDatabases::close(std::string_view address) {
  std::lock_guard lock(mutex_);
  auto found = open_.find(address);
  if (found == open_.end()) return not_loaded(address);
  open_.erase(found);
  return {};
}

void SqlDatabases::close_all() {
  std::lock_guard lock(mutex_);
  open_.clear();
}

}  // namespace quvo::shell::services

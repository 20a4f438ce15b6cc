// Loaded databases by address, and the one place an address becomes a file.
#include "shell/services/sql/sql_databases.hpp"

#include <chrono>
#include <optional>
#include <system_error>

#include "shell/runtime/control_character.hpp"
#include "shell/runtime/log.hpp"
#include "shell/services/sql/set_aside.hpp"
#include "shell/services/sql/sql_database.hpp"

namespace quvo::shell::services {
namespace {

constexpr std::string_view kScheme = "sqlite:";
// SQLite's own name for a database that lives only in memory.
constexpr std::string_view kInMemory = "sqlite::memory:";

// Texts echo what the page sent only as far as a person needs to tell which call it was.
constexpr std::size_t kShownAddressBytes = 64;

bool is_utf8_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

std::string shown_address(std::string_view address) {
  if (address.size() <= kShownAddressBytes) return runtime::blank_control_characters(address);
  std::size_t end = kShownAddressBytes;
  while (end > 0 && is_utf8_continuation(address[end])) --end;
  return runtime::blank_control_characters(address.substr(0, end)) + "\u2026";
}

core::Failure not_loaded(std::string_view address) {
  return core::fail("database " + shown_address(address) + " not loaded");
}

// A line break in a name would let it forge a line wherever it is shown or logged; ':' starts
// SQLite's special names, which are no file.
bool is_plain_name(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.starts_with(':')) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '/' || name[i] == '\\' || runtime::control_character_length(name, i) > 0)
      return false;
  }
  return true;
}

}  // namespace

std::string unknown_database(std::string_view address) {
  return "database " + shown_address(address) + " is not one of this app's databases";
}

core::Result<std::filesystem::path> database_file(std::string_view address,
                                                  const std::filesystem::path& data_dir) {
  std::string_view name = address.starts_with(kScheme) ? address.substr(kScheme.size()) : "";
  if (!is_plain_name(name))
    return core::fail("invalid database address " + shown_address(address) +
                      ": expected \"sqlite:\" and a file name");
  return data_dir / std::string(name);
}

core::Result<std::shared_ptr<SqlDatabase>> SqlDatabases::load(
    const std::string& address, const std::filesystem::path& data_dir) {
  if (!addresses_.contains(address)) return core::fail(unknown_database(address));
  const bool is_in_memory = address == kInMemory;
  std::filesystem::path file;
  if (!is_in_memory) {
    auto named = database_file(address, data_dir);
    if (!named) return named.failure();
    file = std::move(*named);
  }
  std::lock_guard lock(mutex_);
  if (auto found = open_.find(address); found != open_.end()) return found->second;
  auto opened = is_in_memory ? SqlDatabase::open_in_memory(limits_) : open_sound(address, file);
  if (!opened) return opened.failure();
  open_.emplace(address, *opened);
  return *opened;
}

// Every later save would fail on a damaged file, so it is replaced rather than kept in use. A file
// that is only busy, or that this process may not read or write, holds the person's history
// intact: it stays where it is, and the page says why it cannot be used.
core::Result<std::shared_ptr<SqlDatabase>> SqlDatabases::open_sound(
    const std::string& address, const std::filesystem::path& file) {
  std::optional<std::string> unusable;
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    unusable = "not a file";
  } else {
    auto opened = SqlDatabase::open(file, limits_);
    if (!opened) {
      // Opening reads no page yet, so a failure here is the file's permissions or its folder's.
      runtime::log(runtime::LogLevel::Warn, "sql",
                   file.filename().string() + " cannot be opened (" + opened.error() +
                       "); it is left in place");
      return core::fail(unreadable_database());
    }
    auto damage = (*opened)->damage();
    if (!damage) {
      runtime::log(runtime::LogLevel::Warn, "sql",
                   file.filename().string() + " cannot be used now: " + damage.error());
      return damage.failure();
    }
    if (!*damage) {
      if ((*opened)->is_read_only())
        runtime::log(runtime::LogLevel::Warn, "sql",
                     file.filename().string() + " can only be read; nothing new is saved to it");
      return *opened;
    }
    unusable = std::move(**damage);
  }

  auto kept = set_aside(file, std::chrono::system_clock::now());
  if (!kept) return kept.failure();
  runtime::log(runtime::LogLevel::Warn, "sql",
               file.filename().string() + " could not be used (" + *unusable + "); kept aside as " +
                   *kept + ", and a fresh database is started");
  set_aside_[address].push_back(*kept);
  return SqlDatabase::open(file, limits_);
}

std::vector<std::string> SqlDatabases::take_set_aside(std::string_view address) {
  std::lock_guard lock(mutex_);
  auto found = set_aside_.find(address);
  if (found == set_aside_.end()) return {};
  auto names = std::move(found->second);
  set_aside_.erase(found);
  return names;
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

// The time-stamped name is chosen once for the file and its companions; renames stay in the folder.
#include "shell/services/sql/set_aside.hpp"

#include <ctime>
#include <system_error>

namespace quvo::shell::services {
namespace {

namespace fs = std::filesystem;

// Both the search for a free name and the moves walk this list, so a suffix added here is checked
// and renamed alike.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

std::string utc_stamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // The stamp takes 16 characters and a NUL for a four-digit year, as in "20250102T030405Z".
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// The link itself is looked at, not its target, so a dangling symlink still counts as taken.
bool is_taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// A name free for the file and each of its companions.
std::string free_name(const fs::path& file, const std::string& stamp) {
  const std::string base = file.filename().string() + ".damaged-" + stamp;
  // A second call for "app.db" within the same second finds the bare name taken and gets "-2" at
  // its end.
  for (int n = 1;; ++n) {
    std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    // A rename replaces an existing file without a word, so one taken companion name rules out the
    // whole candidate.
    bool is_free = !is_taken(file.parent_path() / name);
    for (const char* suffix : kCompanions)
      is_free = is_free && !is_taken(file.parent_path() / (name + suffix));
    if (is_free) return name;
  }
}

}  // namespace

core::Result<std::string> set_aside(const fs::path& file,
                                    std::chrono::system_clock::time_point now) {
  const std::string name = free_name(file, utc_stamp(now));
  std::error_code error;
  // The file goes first: when this fails, no companion has moved yet.
  fs::rename(file, file.parent_path() / name, error);
  if (error)
    return core::fail("cannot move " + file.filename().string() + " aside: " + error.message());
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    if (!is_taken(companion)) continue;
    fs::rename(companion, file.parent_path() / (name + suffix), error);
    if (error)
      return core::fail("cannot move " + companion.filename().string() +
                        " aside: " + error.message());
  }
  return name;
}

}  // namespace quvo::shell::services

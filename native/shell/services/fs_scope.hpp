// The files the page may read: exactly those the user picked in an open dialog during this run.
// Any thread.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace quvo::shell::services {

class FsScope {
 public:
  // Paths are kept and compared resolved (links followed, "." and ".." gone), so another spelling
  // of a picked file still matches, while a link to an unpicked file, or a hard link to one, does
  // not. A picked file that is gone since still matches by where it was, so its reader learns that
  // it is missing.
  void allow_file(const std::filesystem::path& file);
  // The picked file `file` names, resolved: what its reader opens (without following a link, so
  // one swapped in since is refused). None for any other path, and for a path holding NUL, which
  // the system would read only up to the NUL.
  std::optional<std::filesystem::path> resolve(const std::filesystem::path& file) const;
  bool allows(const std::filesystem::path& file) const { return resolve(file).has_value(); }

 private:
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> files_;
};

}  // namespace quvo::shell::services

// The files the page may read: exactly those the user picked in an open dialog during this run.
// Any thread.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>

namespace quvo::shell::services {

class FsScope {
 public:
  // Paths are kept and compared resolved (links followed, "." and ".." gone), so another spelling
  // of a picked file still matches and a link to an unpicked one does not.
  void allow_file(const std::filesystem::path& file);
  bool allows(const std::filesystem::path& file) const;

 private:
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> files_;
};

}  // namespace quvo::shell::services

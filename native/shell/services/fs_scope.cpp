// The picked files, compared by their resolved paths.
#include "shell/services/fs_scope.hpp"

#include <system_error>

namespace quvo::shell::services {

void FsScope::allow_file(const std::filesystem::path& file) {
  std::error_code error;
  auto resolved = std::filesystem::canonical(file, error);
  if (error) return;  // a file that does not exist cannot be read either
  std::lock_guard lock(mutex_);
  files_.insert(std::move(resolved));
}

bool FsScope::allows(const std::filesystem::path& file) const {
  std::error_code error;
  auto resolved = std::filesystem::canonical(file, error);
  if (error) return false;
  std::lock_guard lock(mutex_);
  return files_.contains(resolved);
}

}  // namespace quvo::shell::services

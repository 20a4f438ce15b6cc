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

std::optional<std::filesystem::path> FsScope::resolve(const std::filesystem::path& file) const {
  if (file.native().find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  auto resolved = std::filesystem::weakly_canonical(file, error);
  if (error) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (!files_.contains(resolved)) return std::nullopt;
  return resolved;
}

}  // namespace quvo::shell::services

// The picked files, compared by their resolved paths and told apart by device and inode.
#include "shell/services/fs/fs_scope.hpp"

#include <sys/stat.h>

#include <system_error>

namespace quvo::shell::services {

bool PickedFile::is(const struct stat& opened) const {
  return opened.st_dev == device && opened.st_ino == inode;
}

void FsScope::allow_file(const std::filesystem::path& file) {
  std::error_code error;
  auto resolved = std::filesystem::canonical(file, error);
  if (error) return;  // a file that does not exist cannot be read either
  struct stat info {};
  if (::stat(resolved.c_str(), &info) != 0) return;
  std::lock_guard lock(mutex_);
  files_.insert_or_assign(resolved, PickedFile{resolved, info.st_dev, info.st_ino});
}

std::optional<PickedFile> FsScope::resolve(const std::filesystem::path& file) const {
  if (file.native().find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  auto resolved = std::filesystem::weakly_canonical(file, error);
  if (error) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto found = files_.find(resolved);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

}  // namespace quvo::shell::services

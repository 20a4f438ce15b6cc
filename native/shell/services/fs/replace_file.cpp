// Writing beside the target, flushing, renaming over it and flushing the folder; modes are kept.
#include "shell/services/fs/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace quvo::shell::services {
namespace {

std::string system_error(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

core::Result<void> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return core::fail(system_error("cannot write the new file"));
    }
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next turn sends the other 6.
    // Empty input skips the loop and counts as success.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

core::Result<void> sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return core::fail(system_error("cannot open " + folder.string()));
  int synced = ::fsync(fd);
  ::close(fd);
  if (synced != 0) return core::fail(system_error("cannot flush " + folder.string()));
  return {};
}

}  // namespace

core::Result<void> replace_file(const std::filesystem::path& target, std::string_view bytes,
                                std::optional<mode_t> new_file_mode) {
  struct stat original {};
  if (::stat(target.c_str(), &original) != 0) {
    if (errno != ENOENT || !new_file_mode)
      return core::fail(system_error("cannot read " + target.string()));
    // Marked as a regular file so it passes the check below; its permission bits then reach fchmod
    // as an existing target's would.
    original.st_mode = S_IFREG | *new_file_mode;
  }
  if (!S_ISREG(original.st_mode)) return core::fail(target.string() + " is not a regular file");

  auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // For /a/b.json this gives /a/.b.json.new-XXXXXX. mkostemp overwrites the six X in place, hence
  // the writable, NUL-ended copy. It sits in the target's own folder because rename cannot cross
  // filesystems.
  std::string pattern = (folder / ("." + target.filename().string() + ".new-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return core::fail(system_error("cannot create a file beside " + target.string()));
  std::filesystem::path staged(name.data());

  auto written = [&]() -> core::Result<void> {
    if (auto done = write_all(fd, bytes); !done) return done;
    // mkostemp gives access to the owner alone, so the mode is set explicitly, untouched by the
    // umask, and before fsync so that it is flushed too.
    if (::fchmod(fd, original.st_mode & 07777) != 0)
      return core::fail(system_error("cannot set the new file's permissions"));
    // Flushed before the rename: otherwise a crash could leave the target's name on a file whose
    // bytes never reached the disk.
    if (::fsync(fd) != 0) return core::fail(system_error("cannot flush the new file"));
    return {};
  }();
  // Closed on success and failure alike; a close error counts only when nothing failed earlier, so
  // the first error is the one reported.
  bool closed = ::close(fd) == 0;
  if (written && !closed) written = core::fail(system_error("cannot close the new file"));
  if (written && ::rename(staged.c_str(), target.c_str()) != 0)
    written = core::fail(system_error("cannot put the new file in place of " + target.string()));
  if (!written) {
    ::unlink(staged.c_str());
    return written;
  }
  return sync_folder(folder);
}

}  // namespace quvo::shell::services

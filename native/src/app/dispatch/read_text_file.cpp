// The picked scope is checked first, links resolved; the type is checked before and after a
// non-blocking open, and the opened file must be the picked one; at most 4 bytes a character are
// read.
#include "src/app/dispatch/read_text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "shell/runtime/system_error_text.hpp"
#include "shell/services/fs/fs_scope.hpp"
#include "src/app/text/text_prefix.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;
using shell::runtime::system_error_text;

constexpr std::size_t kMaxCharacters = 8000;
// Four bytes is the longest character: this many bytes always hold the first 8000 characters
// of well-formed text whole, so nothing after them need be read.
constexpr std::size_t kMaxBytes = kMaxCharacters * 4;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { ::close(fd_); }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::optional<std::string> refusal_of(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return system_error_text(EISDIR);
  return "not a regular file";
}

core::Result<std::string> read_up_to(int fd, std::size_t limit) {
  std::string bytes(limit, '\0');
  std::size_t filled = 0;
  while (filled < limit) {
    const ssize_t n = ::read(fd, bytes.data() + filled, limit - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return core::fail(system_error_text(errno));
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

core::Result<std::string> read_text_file(const std::string& path,
                                         const shell::services::FsScope& picked) {
  const auto resolved = picked.resolve(path);
  if (!resolved) return core::fail(system_error_text(EACCES));
  const auto& file_path = resolved->path;

  // Checked before opening, since opening a pipe for reading waits for a writer and opening a
  // device may act on it; checked again on the open file in case the path changed in between.
  struct stat info {};
  if (::stat(file_path.c_str(), &info) != 0) return core::fail(system_error_text(errno));
  if (auto refusal = refusal_of(info)) return core::fail(*refusal);

  const int fd =
      ::open(file_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0) return core::fail(system_error_text(errno));
  FileDescriptor file(fd);
  if (::fstat(file.get(), &info) != 0) return core::fail(system_error_text(errno));
  // Some folder on the way may have been swapped for a link elsewhere since the check.
  if (!resolved->is(info)) return core::fail(system_error_text(EACCES));
  if (auto refusal = refusal_of(info)) return core::fail(*refusal);

  auto bytes = read_up_to(file.get(), kMaxBytes);
  if (!bytes) return bytes.failure();
  auto length = utf8_prefix_length(*bytes, kMaxCharacters);
  if (!length) return core::fail("stream did not contain valid UTF-8");
  bytes->resize(*length);
  return std::move(*bytes);
}

}  // namespace quvo::app

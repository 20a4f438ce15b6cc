// The file is made exclusively and flushed before it is used; a file found readable by others is
// narrowed to its owner before it is read.
#include "shell/services/device_secret/secret_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quvo::shell::services {
namespace {

// Reads, creates and removes a small text file that holds one secret, through POSIX descriptors.
// Creation is exclusive: a caller that finds the file already there gets the secret in it, so
// callers must go on with the returned secret, not the one they passed. A line break is written
// after the secret and stripped on reading. Error texts are built from errno, so they must be made
// before another system call changes it.
std::string system_error(const std::string& what, const std::filesystem::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

core::Result<std::string> read_all(int fd, const std::filesystem::path& file) {
  std::string text;
  char buffer[256];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return core::fail(system_error("cannot read", file));
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
    // Checked after each chunk of at most 256 bytes, so no more than 4352 bytes are held before a
    // wrong file is refused.
    if (text.size() > 4096) return core::fail(file.string() + " is not a secret file");
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // An empty file, or one of line breaks alone, is an error and not the same as a missing one.
  if (text.empty()) return core::fail(file.string() + " is not a secret file");
  return text;
}

core::Result<void> write_all(int fd, const std::string& text, const std::filesystem::path& file) {
  size_t written = 0;
  // A write may take only part of the text: if 20 of 45 bytes go out, the next round sends the
  // remaining 25.
  while (written < text.size()) {
    ssize_t put = ::write(fd, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return core::fail(system_error("cannot write", file));
    written += static_cast<size_t>(put);
  }
  if (::fsync(fd) != 0) return core::fail(system_error("cannot flush", file));
  return {};
}

}  // namespace

core::Result<std::optional<std::string>> read_secret_file(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // Only a missing file counts as no secret; other failures, such as a symbolic link refused by
  // O_NOFOLLOW, are reported.
  if (fd < 0 && errno == ENOENT) return std::optional<std::string>();
  if (fd < 0) return core::fail(system_error("cannot open", file));
  struct stat status {};
  // The mask picks the group and other bits: 0644 leaves 044 and is narrowed, 0600 leaves 0 and
  // stays.
  if (::fstat(fd, &status) == 0 && (status.st_mode & 077) != 0) ::fchmod(fd, 0600);
  auto text = read_all(fd, file);
  ::close(fd);
  if (!text) return text.failure();
  return std::optional<std::string>(std::move(*text));
}

core::Result<std::string> make_secret_file(const std::filesystem::path& file,
                                           const std::string& secret) {
  const auto folder = file.parent_path();
  // mkdir makes only the last folder; when its parents are missing too, create_directories makes
  // the whole chain.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return core::fail("cannot create " + folder.string() + ": " + error.message());
    ::chmod(folder.c_str(), 0700);
  }
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0 && errno == EEXIST) {
    auto kept = read_secret_file(file);
    if (!kept) return kept.failure();
    if (*kept) return std::move(**kept);
  }
  if (fd < 0) return core::fail(system_error("cannot create", file));
  auto written = write_all(fd, secret + "\n", file);
  ::close(fd);
  if (!written) {
    ::unlink(file.c_str());
    // The partial file is unlinked first, or the next attempt would find it and take its content
    // for the secret.
    return written.failure();
  }
  return secret;
}

core::Result<void> remove_secret_file(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT)
    return core::fail(system_error("cannot remove", file));
  return {};
}

}  // namespace quvo::shell::services

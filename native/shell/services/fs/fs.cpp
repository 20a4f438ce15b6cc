// Reading picked files for the page, off the main thread, answered as raw bytes.
#include "shell/services/fs/fs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "shell/core/app_handle.hpp"
#include "shell/runtime/system_error_text.hpp"
#include "shell/services/fs/fs_scope.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The most one read answers: the page's own reads keep far below it, and a bigger answer is held
// several times over on its way to the page.
constexpr std::uint64_t kMaxReadBytes = 16u << 20;

core::Failure system_failure(const std::string& path) {
  return core::fail("failed to read " + path + ": " + runtime::system_error_text(errno));
}

core::Failure forbidden_path(const std::string& path) {
  return core::fail("forbidden path: " + path);
}

std::string too_large_file(const std::string& path) {
  return "the file " + path + " is larger than " + std::to_string(kMaxReadBytes >> 20) +
         " MiB; read its start with maxBytes";
}

// The file's bytes, at most `max_bytes` of them from its start, if it is in scope and a regular
// file. Without `max_bytes` a file past kMaxReadBytes is refused. The scope resolved every link,
// the resolved path is opened without following one, and what was opened must be the file that
// was picked, so a link or folder swapped in after the check is refused; opening without blocking
// keeps a FIFO from holding the worker.
core::Result<std::string> read_scoped_file(const FsScope& scope, const std::string& path,
                                           std::optional<std::uint64_t> asked_bytes) {
  auto picked = scope.resolve(path);
  if (!picked) return forbidden_path(path);

  FileDescriptor file(::open(picked->path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (file.get() < 0) return system_failure(path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return system_failure(path);
  if (!picked->is(info)) return forbidden_path(path);
  if (!S_ISREG(info.st_mode)) return core::fail("not a regular file: " + path);
  if (!asked_bytes && static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes)
    return core::fail(too_large_file(path));
  // One byte past the cap tells a file that grew since apart from one that ends there.
  const std::uint64_t max_bytes = asked_bytes ? *asked_bytes : kMaxReadBytes + 1;

  std::string bytes;
  bytes.reserve(std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), max_bytes));
  char buffer[64 * 1024];
  while (bytes.size() < max_bytes) {
    const auto wanted = std::min<std::uint64_t>(sizeof buffer, max_bytes - bytes.size());
    ssize_t n = ::read(file.get(), buffer, static_cast<std::size_t>(wanted));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return system_failure(path);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (bytes.size() > kMaxReadBytes) return core::fail(too_large_file(path));
  return bytes;
}

// `options.maxBytes`, when given, bounds the read to the file's start: a reader that keeps only a
// beginning need not hold a huge file whole. It may ask for no more than any read answers.
core::Result<std::optional<std::uint64_t>> max_bytes_of(const core::Args& args,
                                                        const json& options) {
  if (!options.is_object() || !options.contains("maxBytes") || options["maxBytes"].is_null())
    return std::optional<std::uint64_t>();
  const json& limit = options["maxBytes"];
  const bool is_byte_count =
      limit.is_number_unsigned() || (limit.is_number_integer() && limit.get<std::int64_t>() >= 0);
  if (!is_byte_count)
    return core::fail(args.error("options", core::invalid_type(limit, "a whole number of bytes")));
  if (limit.get<std::uint64_t>() > kMaxReadBytes)
    return core::fail(args.error(
        "options", "maxBytes may be at most " + std::to_string(kMaxReadBytes) + " bytes"));
  return std::optional<std::uint64_t>(limit.get<std::uint64_t>());
}

// Both commands answer the file's bytes; the page decodes text itself. `options` may name no base
// folder here, since no folder is ever in scope.
void read_file(const std::shared_ptr<const FsScope>& scope, const core::Call& call,
               core::Reply& reply) {
  auto path = call.args.string("path");
  if (!path) return reply.reject(path.error());
  const auto options = call.args.value("options");
  if (!options.is_null() && !options.is_object())
    return reply.reject(call.args.error("options", core::invalid_type(options, "a map")));
  if (options.is_object() && options.contains("baseDir") && !options["baseDir"].is_null())
    return reply.reject(forbidden_path(*path).message);
  auto max_bytes = max_bytes_of(call.args, options);
  if (!max_bytes) return reply.reject(max_bytes.error());

  auto shared = std::make_shared<core::Reply>(std::move(reply));
  call.app.spawn_task([scope, path = std::move(*path), max_bytes = *max_bytes, shared] {
    auto bytes = read_scoped_file(*scope, path, max_bytes);
    if (bytes)
      shared->resolve_bytes(std::move(*bytes));
    else
      shared->reject(bytes.error());
  });
}

}  // namespace

core::Plugin make_fs_plugin(std::shared_ptr<const FsScope> scope) {
  auto body = [scope](const core::Call& call, core::Reply& reply) {
    read_file(scope, call, reply);
  };
  return {
      "fs",
      {core::deferred_command("read_file", body), core::deferred_command("read_text_file", body)},
      {}};
}

}  // namespace quvo::shell::services

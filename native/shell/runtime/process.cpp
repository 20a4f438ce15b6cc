// Running a program to its end and collecting what it wrote.
#include "shell/runtime/process.hpp"

#include "shell/runtime/deadline.hpp"
#include "shell/runtime/system_error_text.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <thread>
#include <utility>

namespace quvo::shell::runtime {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() { reset(); }

  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

struct Pipe {
  Descriptor read_end;
  Descriptor write_end;
};

// Close-on-exec, so a program started meanwhile on another thread does not hold our pipe open.
Result<Pipe> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return fail(system_error_text(errno));
  return Pipe{Descriptor(fds[0]), Descriptor(fds[1])};
}

int poll_timeout_ms(const std::optional<Deadline>& deadline) {
  if (!deadline) return -1;
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline->remaining()).count();
  return static_cast<int>(std::min<decltype(left)>(left, INT_MAX));
}

enum class Drain { Closed, Expired };

// Reads both outputs until the program closes them or the deadline passes.
Result<Drain> drain(int out_fd, int err_fd, ProcessOutput& output,
                    const std::optional<Deadline>& deadline) {
  std::array<pollfd, 2> watched{pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
  std::array<std::string*, 2> sinks{&output.stdout_text, &output.stderr_text};
  std::array<char, 65536> buffer;
  while (watched[0].fd >= 0 || watched[1].fd >= 0) {
    if (deadline && deadline->is_expired()) return Drain::Expired;
    // A negative fd is skipped by poll, which is how a closed output drops out.
    const int ready = ::poll(watched.data(), watched.size(), poll_timeout_ms(deadline));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return fail(system_error_text(errno));
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].fd < 0 || watched[i].revents == 0) continue;
      const ssize_t count = ::read(watched[i].fd, buffer.data(), buffer.size());
      if (count > 0) {
        sinks[i]->append(buffer.data(), static_cast<std::size_t>(count));
      } else if (count == 0) {
        watched[i].fd = -1;
      } else if (errno != EINTR && errno != EAGAIN) {
        return fail(system_error_text(errno));
      }
    }
  }
  return Drain::Closed;
}

// The program may close its outputs and still run on; with a deadline its end is polled for.
Result<std::optional<ExitStatus>> wait_until(Child& child, const Deadline& deadline) {
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    auto status = child.try_wait();
    if (!status || *status || deadline.is_expired()) return status;
    std::this_thread::sleep_for(std::min<Deadline::Clock::duration>(pause, deadline.remaining()));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

Failure stopped_at_limit(Child& child, const std::string& program,
                         std::chrono::milliseconds limit) {
  (void)child.kill(SIGKILL);
  (void)child.wait();
  return fail(program + " did not finish within " + std::to_string(limit.count()) +
              " ms and was stopped");
}

}  // namespace

Result<ProcessOutput> run(const std::vector<std::string>& argv, const SpawnOptions& options,
                          std::optional<std::chrono::milliseconds> time_limit) {
  auto out = make_pipe();
  if (!out) return out.failure();
  auto err = make_pipe();
  if (!err) return err.failure();
  Descriptor no_input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  if (no_input.get() < 0) return fail(system_error_text(errno));

  std::optional<Deadline> deadline;
  if (time_limit) deadline.emplace(*time_limit);
  auto child =
      Child::start(argv, options, {no_input.get(), out->write_end.get(), err->write_end.get()});
  // Only the program may hold the write ends now, or the outputs would never read as closed.
  out->write_end.reset();
  err->write_end.reset();
  no_input.reset();
  if (!child) return child.failure();

  ProcessOutput output;
  auto drained = drain(out->read_end.get(), err->read_end.get(), output, deadline);
  if (!drained) return drained.failure();
  if (*drained == Drain::Expired) return stopped_at_limit(*child, argv[0], *time_limit);

  if (!deadline) {
    auto status = child->wait();
    if (!status) return status.failure();
    output.status = *status;
    return output;
  }
  auto status = wait_until(*child, *deadline);
  if (!status) return status.failure();
  if (!*status) return stopped_at_limit(*child, argv[0], *time_limit);
  output.status = **status;
  return output;
}

}  // namespace quvo::shell::runtime

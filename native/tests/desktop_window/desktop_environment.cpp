// Every run of this area's tests gets an X server and a session bus of its own. The tests grab
// keys, own the notification server's name and fill the clipboard: tests running beside them, of
// this area or another, must neither see that nor get in its way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "shell/runtime/child.hpp"

namespace quvo::tests {
namespace {

namespace runtime = shell::runtime;

// Starts `argv`, which writes one line (an address) to its standard output, and reads that line.
std::optional<std::string> start_and_read_line(const std::vector<std::string>& argv,
                                               std::optional<runtime::Child>& child) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return std::nullopt;
  auto started = runtime::Child::start(argv, {}, {-1, pipe_ends[1], -1});
  ::close(pipe_ends[1]);
  if (!started) {
    ::close(pipe_ends[0]);
    return std::nullopt;
  }
  child.emplace(std::move(*started));
  std::string line;
  char c;
  while (::read(pipe_ends[0], &c, 1) == 1 && c != '\n') line.push_back(c);
  ::close(pipe_ends[0]);
  if (line.empty()) return std::nullopt;
  return line;
}

class PrivateDesktop : public ::testing::Environment {
 public:
  void SetUp() override {
    auto display = start_and_read_line(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, x_server_);
    ASSERT_TRUE(display) << "cannot start Xvfb";
    ::setenv("DISPLAY", (":" + *display).c_str(), 1);
    auto bus = start_and_read_line({"dbus-daemon", "--session", "--nofork", "--print-address=1"},
                                   bus_daemon_);
    ASSERT_TRUE(bus) << "cannot start a session bus";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus->c_str(), 1);
  }

  void TearDown() override {
    for (auto* child : {&bus_daemon_, &x_server_}) {
      if (!*child) continue;
      (void)(*child)->kill(SIGTERM);
      (void)(*child)->wait();
    }
  }

 private:
  std::optional<runtime::Child> x_server_;
  std::optional<runtime::Child> bus_daemon_;
};

[[maybe_unused]] const auto* const kPrivateDesktop =
    ::testing::AddGlobalTestEnvironment(new PrivateDesktop);

}  // namespace
}  // namespace quvo::tests

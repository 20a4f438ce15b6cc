// Xvfb and dbus-daemon each announce themselves on a pipe; the environment is restored on exit.
#include "tests/fakes/private_desktop.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace quvo::tests {
namespace {

namespace runtime = shell::runtime;

// Starts the requested servers, the display before the bus, and learns each one's address from the
// line it prints. The constructor then takes over the processes and points this process's
// environment at them, keeping the earlier values. The destructor puts those values back and stops
// the servers in reverse order. A failed start is returned as a failure, with what was already
// running stopped first.
void stop(std::optional<runtime::Child>& child) {
  if (!child) return;
  (void)child->kill(SIGTERM);
  (void)child->wait();
}

// Starts a server that announces itself with one line on its standard output, and reads it.
runtime::Result<std::pair<runtime::Child, std::string>> start_announcing(
    const std::vector<std::string>& argv, const runtime::SpawnOptions& options = {}) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return runtime::fail("pipe");
  // The child gets the write end as its output. The parent closes its own copy straight after, so
  // a server that dies early gives end of file instead of a full wait.
  auto child = runtime::Child::start(argv, options, {.output = fds[1]});
  ::close(fds[1]);
  if (!child) {
    ::close(fds[0]);
    return child.failure();
  }
  std::string line;
  char c = 0;
  // The 10 seconds apply to each byte, not to the whole line. The newline ends the reading and is
  // not kept.
  pollfd ready{fds[0], POLLIN, 0};
  while (::poll(&ready, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(fds[0]);
  // Nothing was read before a timeout, end of file or bare newline, so the child is killed and
  // reaped before failing.
  if (line.empty()) {
    (void)child->kill(SIGKILL);
    (void)child->wait();
    return runtime::fail(argv[0] + " did not announce itself");
  }
  return std::pair{std::move(*child), line};
}

}  // namespace

runtime::Result<std::unique_ptr<PrivateDesktop>> PrivateDesktop::start(DesktopParts parts) {
  std::optional<runtime::Child> x_server;
  std::string display;
  if (parts.has_display) {
    // -noreset keeps the screen's state when a client leaves, so what one connection paints
    // another can capture.
    auto started = start_announcing(
        {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
         std::to_string(parts.width) + "x" + std::to_string(parts.height) + "x24"});
    if (!started) return started.failure();
    x_server.emplace(std::move(started->first));
    // Xvfb prints only the number: "99" becomes ":99".
    display = ":" + started->second;
  }
  std::optional<runtime::Child> bus;
  std::string bus_address;
  if (parts.has_bus) {
    // The bus hands DISPLAY to the services it starts (the accessibility bus among them).
    runtime::SpawnOptions bus_options;
    if (!display.empty()) bus_options.environment = {{"DISPLAY", display}};
    auto started = start_announcing({"dbus-daemon", "--session", "--nofork", "--print-address=1"},
                                    bus_options);
    if (!started) {
      // No PrivateDesktop owns the display yet, so it has to be stopped here.
      stop(x_server);
      return started.failure();
    }
    bus.emplace(std::move(started->first));
    bus_address = started->second;
  }
  return std::make_unique<PrivateDesktop>(std::move(x_server), display, std::move(bus),
                                          bus_address);
}

PrivateDesktop::PrivateDesktop(std::optional<runtime::Child> x_server, std::string display,
                               std::optional<runtime::Child> bus, std::string bus_address)
    : x_server_(std::move(x_server)),
      display_(std::move(display)),
      bus_(std::move(bus)),
      bus_address_(std::move(bus_address)) {
  // environment() reads members initialised above. It lists only the parts that were started, so
  // the variable of a part not asked for is neither saved nor changed.
  for (const auto& [name, value] : environment()) {
    const char* previous = std::getenv(name.c_str());
    // getenv's pointer may not outlive the setenv below, so the value is copied; nullopt records
    // that the variable was unset.
    saved_.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
}

PrivateDesktop::~PrivateDesktop() {
  for (const auto& [name, value] : saved_) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  // The bus goes first, since services it started may still be using the display.
  stop(bus_);
  stop(x_server_);
}

std::vector<std::pair<std::string, std::string>> PrivateDesktop::environment() const {
  std::vector<std::pair<std::string, std::string>> variables;
  if (!display_.empty()) variables.emplace_back("DISPLAY", display_);
  if (!bus_address_.empty()) variables.emplace_back("DBUS_SESSION_BUS_ADDRESS", bus_address_);
  return variables;
}

}  // namespace quvo::tests

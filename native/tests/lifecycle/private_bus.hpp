// A session bus of the test's own, so that bus names never meet a running application's.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <sstream>
#include <string>

#include "shell/runtime/process.hpp"

namespace quvo::tests {

// Starts a forked dbus-daemon, reads its address and process id, and points
// DBUS_SESSION_BUS_ADDRESS at it until destruction, which ends the daemon. When the daemon does
// not start, the constructor returns early and is_running() stays false, so a test has to ask
// before it relies on the bus.
class PrivateBus {
 public:
  PrivateBus() {
    auto started = shell::runtime::run(
        {"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"}, {},
        std::chrono::seconds(10));
    if (!started || !started->status.is_success()) return;
    std::istringstream lines(started->stdout_text);
    // Both values are printed to standard output, the address line first, so these two reads must
    // keep this order.
    std::getline(lines, address_);
    lines >> pid_;
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previous_ = old;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  }
  ~PrivateBus() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    if (previous_.empty())
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
      setenv("DBUS_SESSION_BUS_ADDRESS", previous_.c_str(), 1);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool is_running() const { return pid_ > 0 && !address_.empty(); }

 private:
  std::string address_;
  std::string previous_;
  pid_t pid_ = 0;
};

}  // namespace quvo::tests

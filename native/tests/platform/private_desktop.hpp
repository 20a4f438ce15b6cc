// A private X display (Xvfb) and session bus (dbus-daemon) for tests that talk to a desktop.
// While it lives, DISPLAY and DBUS_SESSION_BUS_ADDRESS of this process name them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/runtime/child.hpp"
#include "shell/runtime/result.hpp"

namespace quvo::tests {

class PrivateDesktop {
 public:
  static shell::runtime::Result<std::unique_ptr<PrivateDesktop>> start();

  PrivateDesktop(shell::runtime::Child x_server, std::string display, shell::runtime::Child bus,
                 std::string bus_address);
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;
  ~PrivateDesktop();

  const std::string& display() const { return display_; }
  const std::string& bus_address() const { return bus_address_; }
  // The variables a program needs to live on this desktop.
  std::vector<std::pair<std::string, std::string>> environment() const;

 private:
  std::optional<shell::runtime::Child> x_server_;
  std::string display_;
  std::optional<shell::runtime::Child> bus_;
  std::string bus_address_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace quvo::tests

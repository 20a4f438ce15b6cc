// A private X display (Xvfb) and/or session bus (dbus-daemon) for tests that talk to a desktop, so
// that grabs, bus names and the clipboard never meet a running session's or another test's.
// While it lives, DISPLAY and DBUS_SESSION_BUS_ADDRESS of this process name what it started.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/runtime/child.hpp"
#include "shell/runtime/result.hpp"

namespace quvo::tests {

struct DesktopParts {
  bool has_display = true;
  bool has_bus = true;
  int width = 1280;
  int height = 1024;
};

class PrivateDesktop {
 public:
  static shell::runtime::Result<std::unique_ptr<PrivateDesktop>> start(DesktopParts parts = {});

  PrivateDesktop(std::optional<shell::runtime::Child> x_server, std::string display,
                 std::optional<shell::runtime::Child> bus, std::string bus_address);
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;
  ~PrivateDesktop();

  // Empty for a part that was not asked for.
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

// An application with a fake main window, a queued main context and recorders for what the
// desktop handlers emit, show and end, for the handler tests of this area and its window tests.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/builder.hpp"
#include "shell/gtk/notifications.hpp"
#include "tests/fakes/core/windowless_app.hpp"

namespace quvo::tests {

struct Emission {
  std::string event;
  nlohmann::json payload;
  bool operator==(const Emission&) const = default;
};

class RecordingNotifications : public shell::gtk::DesktopNotifications {
 public:
  struct Shown {
    std::string title;
    std::string body;
  };
  shell::core::Result<void> show(const std::string& title, const std::string& body) override {
    shown.push_back({title, body});
    return {};
  }
  std::vector<Shown> shown;
};

// The windowless application with what the desktop handlers reach: notifications that are
// recorded, and the page events they emit collected in order.
class DesktopApp : public WindowlessApp {
 public:
  // `with_window` false: the application has no main window.
  explicit DesktopApp(bool with_window = true, shell::core::Builder builder = {})
      : DesktopApp(std::make_shared<RecordingNotifications>(), with_window, std::move(builder)) {}

  const std::vector<RecordingNotifications::Shown>& notifications() const {
    return notifications_->shown;
  }

  // Whether a handler did anything observable: touched the window, emitted or ended the process.
  bool acted() {
    settle();
    return window.was_touched() || !emitted.empty() || !exit_codes.empty();
  }

  std::vector<Emission> emitted;

 private:
  DesktopApp(std::shared_ptr<RecordingNotifications> notifications, bool with_window,
             shell::core::Builder builder)
      : WindowlessApp(managing(notifications, std::move(builder)),
                      {.has_main_window = with_window}),
        notifications_(std::move(notifications)) {
    for (const char* event : {"quvo://toggle", "quvo://navigate", "quvo://clipboard"})
      handle().listen(event, [this, event](const nlohmann::json& payload) {
        emitted.push_back({event, payload});
      });
  }

  static shell::core::Builder managing(const std::shared_ptr<RecordingNotifications>& notifications,
                                       shell::core::Builder builder) {
    builder.manage(std::shared_ptr<shell::gtk::DesktopNotifications>(notifications));
    return builder;
  }

  std::shared_ptr<RecordingNotifications> notifications_;
};

}  // namespace quvo::tests

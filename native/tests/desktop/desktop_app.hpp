// An application with a fake main window, a queued main context and recorders for what the
// desktop handlers emit, show and end, for the handler tests of this area.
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
#include "tests/fakes/fake_main_context.hpp"
#include "tests/fakes/fake_window.hpp"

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

class DesktopApp {
 public:
  // `with_window` false: the application has no main window.
  explicit DesktopApp(bool with_window = true, shell::core::Builder builder = {})
      : notifications_(std::make_shared<RecordingNotifications>()) {
    builder.manage(std::shared_ptr<shell::gtk::DesktopNotifications>(notifications_));
    app_ = std::make_unique<shell::core::App>(
        std::move(builder), nullptr,
        [](std::string_view, const shell::core::Caller&) { return true; }, main);
    if (with_window) app_->attach_window("main", &window);
    app_->set_exit([this](int code) { exit_codes.push_back(code); });
    for (const char* event : {"quvo://toggle", "quvo://navigate", "quvo://clipboard"})
      handle().listen(event, [this, event](const nlohmann::json& payload) {
        emitted.push_back({event, payload});
      });
  }

  shell::core::AppHandle handle() { return shell::core::AppHandle(*app_); }
  shell::core::App& app() { return *app_; }

  // Runs what the handlers queued on the main thread, emissions included.
  void settle() { main.run_pending(); }

  const std::vector<RecordingNotifications::Shown>& notifications() const {
    return notifications_->shown;
  }

  // Whether a handler did anything observable: touched the window, emitted or ended the process.
  bool acted() {
    settle();
    return window.was_touched() || !emitted.empty() || !exit_codes.empty();
  }

  FakeMainContext main;
  FakeWindow window;
  std::vector<Emission> emitted;
  std::vector<int> exit_codes;

 private:
  std::shared_ptr<RecordingNotifications> notifications_;
  std::unique_ptr<shell::core::App> app_;
};

}  // namespace quvo::tests

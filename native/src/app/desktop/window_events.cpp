// Showing and focusing the main window, and notifying with a reply only while the window is hidden.
#include "src/app/desktop/window_events.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app_handle.hpp"
#include "shell/core/json_text.hpp"
#include "shell/core/window_port.hpp"
#include "shell/gtk/notifications.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;

// The text of a JSON string with every invalid UTF-8 sequence replaced by U+FFFD.
std::string lenient_text(const nlohmann::json& text) {
  return nlohmann::json::parse(core::to_json_text(text)).get<std::string>();
}

}  // namespace

bool is_hidden(core::WindowPort& window) {
  auto visible = window.is_visible();
  return !visible || !*visible;
}

void show_main_window(const core::AppHandle& app) {
  auto* window = app.window(kMainWindow);
  if (!window) return;
  (void)window->show();
  (void)window->set_focus();
  window->activate_keyboard();
}

void present_and_emit(const core::AppHandle& app, std::string_view event,
                      const nlohmann::json& payload) {
  if (!app.window(kMainWindow)) return;
  show_main_window(app);
  app.emit(std::string(event), payload);
}

void setup_main_window(const core::AppHandle& app) {
  auto* window = app.window(kMainWindow);
  if (!window) return;
  (void)window->maximize();
  // One window: the page's emission to all listeners and to "main" reach the same listeners.
  app.listen(std::string(kAppReadyEvent), [app](const nlohmann::json&) { on_app_ready(app); });
}

void on_app_ready(const core::AppHandle& app) {
  app.post_main([app] { show_main_window(app); });
}

void on_response(const core::AppHandle& app, const nlohmann::json& payload) {
  auto* window = app.window(kMainWindow);
  if (!window) return;
  auto visible = window->is_visible();
  if (!visible || *visible) return;
  if (!payload.is_string()) return;
  auto notifications = app.state<shell::gtk::DesktopNotifications>();
  if (!notifications) return;
  (void)notifications->show(std::string(kNotificationTitle), lenient_text(payload));
}

void handle_toggle_shortcut(const core::AppHandle& app, shell::gtk::ShortcutState state) {
  if (state != shell::gtk::ShortcutState::Pressed) return;
  auto* window = app.window(kMainWindow);
  if (!window) return;
  if (is_hidden(*window)) show_main_window(app);
  app.emit(std::string(kToggleEvent), nullptr);
}

core::Result<void> register_toggle_shortcut(const core::AppHandle& app) {
  auto shortcuts = app.state<shell::gtk::GlobalShortcuts>();
  if (!shortcuts)
    return core::fail("cannot register the global shortcut " + std::string(kToggleShortcut) +
                      ": the global-shortcut service is not registered");
  return shortcuts->register_shortcut(kToggleShortcut, [app](shell::gtk::ShortcutState state) {
    handle_toggle_shortcut(app, state);
  });
}

}  // namespace quvo::app

// The main window's side of the events between the page and the native side: presenting the
// window, the page's "app-ready" and "quvo://response", and the Alt+Space shortcut. Main thread.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "shell/core/result.hpp"
#include "shell/gtk/global_shortcut.hpp"

namespace quvo::shell::core {
class AppHandle;
class WindowPort;
}  // namespace quvo::shell::core

namespace quvo::app {

inline constexpr std::string_view kMainWindow = "main";
inline constexpr std::string_view kToggleEvent = "quvo://toggle";
inline constexpr std::string_view kNavigateEvent = "quvo://navigate";
inline constexpr std::string_view kAppReadyEvent = "app-ready";
inline constexpr std::string_view kResponseEvent = "quvo://response";
inline constexpr std::string_view kToggleShortcut = "Alt+Space";
inline constexpr std::string_view kNotificationTitle = "Quvo";

// Whether the window is hidden; a failed visibility query counts as hidden.
bool is_hidden(shell::core::WindowPort& window);

// Shows the main window, focuses it and gives the web view the keyboard; failures are ignored.
// Without a main window, nothing.
void show_main_window(const shell::core::AppHandle& app);

// Presents the main window, when there is one, and then emits `event` with `payload`.
void present_and_emit(const shell::core::AppHandle& app, std::string_view event,
                      const nlohmann::json& payload);

// Setup: maximizes the main window and listens for the page's "app-ready".
void setup_main_window(const shell::core::AppHandle& app);

void on_app_ready(const shell::core::AppHandle& app);

// A reply becomes a desktop notification only while the main window is hidden. The payload's
// text is decoded leniently: a cut or invalid character becomes U+FFFD, never a lost notification.
void on_response(const shell::core::AppHandle& app, const nlohmann::json& payload);

// Alt+Space: presents a hidden main window; emits "quvo://toggle" on every press either way.
void handle_toggle_shortcut(const shell::core::AppHandle& app, shell::gtk::ShortcutState state);

// Setup: registers Alt+Space with the global-shortcut service. The error names the shortcut.
shell::core::Result<void> register_toggle_shortcut(const shell::core::AppHandle& app);

}  // namespace quvo::app

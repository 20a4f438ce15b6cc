// The tray icon and its menu: building them at setup and turning their clicks into window actions
// and events for the page. Main thread.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"
#include "shell/gtk/tray.hpp"

namespace quvo::shell::core {
class AppHandle;
}

namespace quvo::app {

inline constexpr std::string_view kTrayId = "quvo-tray";
inline constexpr std::string_view kListenItemId = "listen";

// Open, separator, listen, separator, quit.
std::vector<shell::gtk::TrayMenuEntry> tray_menu();

// Setup: builds the tray icon from the embedded image, keeps it among the application's tray
// icons and answers its listen row. An undecodable image ends start-up.
shell::core::Result<std::shared_ptr<shell::gtk::TrayMenuItem>> build_tray(
    const shell::core::AppHandle& app);

// "listen" presents the main window and emits "quvo://toggle"; "open" presents it; "quit" ends
// the process with status 0. Other ids are not the tray's.
void handle_tray_menu_event(const shell::core::AppHandle& app, std::string_view item_id);

// Only a left-button release counts: it hides a visible main window and presents a hidden one.
void handle_tray_icon_event(const shell::core::AppHandle& app,
                            const shell::gtk::TrayIconEvent& event);

}  // namespace quvo::app

// The application menu: its submenus, the Navigate items' routes and the menu handler. Main thread.
#pragma once

#include <optional>
#include <string_view>

#include "shell/core/result.hpp"
#include "shell/gtk/app_menu.hpp"

namespace quvo::shell::core {
class AppHandle;
}

namespace quvo::app {

// Quvo, Navigate, Edit and Window, in that order.
shell::gtk::MenuBar app_menu_bar();

// The page route a Navigate item leads to, or nothing for any other id.
std::optional<std::string_view> navigation_route(std::string_view item_id);

// Setup: sets the menu bar on the main window.
shell::core::Result<void> build_app_menu(const shell::core::AppHandle& app);

// The application's menu handler: a Navigate item presents the main window and emits
// "quvo://navigate" with its route; "menu_listen" presents it and emits "quvo://toggle". Other
// ids are not the menu's.
void handle_menu_event(shell::core::AppHandle& app, std::string_view item_id);

}  // namespace quvo::app

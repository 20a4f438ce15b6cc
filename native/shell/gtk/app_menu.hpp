// The application menu: submenus of the application's own items, the desktop's standard items and
// separators. On this desktop no menu bar is shown inside the window; the menu lives on as the
// accelerators bound on the main window. Main thread only.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::shell::core {
class AppHandle;
class WindowPort;
}  // namespace quvo::shell::core

namespace quvo::shell::gtk {

// The system's items with their system titles and actions.
enum class StandardItem {
  About,
  Services,
  Hide,
  HideOthers,
  ShowAll,
  Quit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Minimize,
  Maximize,
  BringAllToFront,
};

struct MenuItem {
  std::string id;
  std::string label;
  std::string accelerator;  // shortcut text ("CmdOrCtrl+1"); empty for none
};

struct MenuSeparator {};

using MenuEntry = std::variant<MenuItem, StandardItem, MenuSeparator>;

struct Submenu {
  std::string title;
  std::vector<MenuEntry> entries;
};

using MenuBar = std::vector<Submenu>;

// Binds the bar's accelerators on `window`, replacing an earlier bar: an item's accelerator hands
// its id to the application's menu handler; a standard item with a key of its own on this desktop
// (Hide, Quit, Minimize and the editing items) performs its action on the window or its web view.
// Entries without a key have no place on this desktop without a visible menu bar. The error
// names an accelerator that cannot be bound.
core::Result<void> set_app_menu(const core::AppHandle& app, core::WindowPort& window,
                                const MenuBar& bar);

}  // namespace quvo::shell::gtk

// The menu's items and routes in one table; Navigate items and Toggle Listening present the window.
#include "src/app/desktop/menus.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "shell/core/app_handle.hpp"
#include "src/app/desktop/window_events.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;
namespace gtk = shell::gtk;

struct Navigation {
  std::string_view id;
  std::string_view label;
  std::string_view accelerator;
  std::string_view route;
};

constexpr std::array<Navigation, 4> kNavigation{{
    {"nav_talk", "Talk", "CmdOrCtrl+1", "/talk"},
    {"nav_profile", "Profile", "CmdOrCtrl+2", "/profile"},
    {"nav_account", "Account", "CmdOrCtrl+3", "/account"},
    {"nav_admin", "Admin", "CmdOrCtrl+Shift+A", "/admin"},
}};

constexpr std::string_view kMenuListenId = "menu_listen";

}  // namespace

gtk::MenuBar app_menu_bar() {
  using gtk::MenuSeparator;
  using gtk::StandardItem;
  gtk::Submenu navigate{"Navigate", {}};
  for (const auto& item : kNavigation)
    navigate.entries.emplace_back(gtk::MenuItem{std::string(item.id), std::string(item.label),
                                                std::string(item.accelerator)});
  navigate.entries.emplace_back(MenuSeparator{});
  navigate.entries.emplace_back(
      gtk::MenuItem{std::string(kMenuListenId), "Toggle Listening", std::string(kToggleShortcut)});
  return {
      {"Quvo",
       {StandardItem::About, MenuSeparator{}, StandardItem::Services, MenuSeparator{},
        StandardItem::Hide, StandardItem::HideOthers, StandardItem::ShowAll, MenuSeparator{},
        StandardItem::Quit}},
      std::move(navigate),
      {"Edit",
       {StandardItem::Undo, StandardItem::Redo, MenuSeparator{}, StandardItem::Cut,
        StandardItem::Copy, StandardItem::Paste, StandardItem::SelectAll}},
      {"Window",
       {StandardItem::Minimize, StandardItem::Maximize, MenuSeparator{},
        StandardItem::BringAllToFront}},
  };
}

std::optional<std::string_view> navigation_route(std::string_view item_id) {
  for (const auto& item : kNavigation)
    if (item.id == item_id) return item.route;
  return std::nullopt;
}

core::Result<void> build_app_menu(const core::AppHandle& app) {
  auto* window = app.window(kMainWindow);
  if (!window) return {};
  return gtk::set_app_menu(app, *window, app_menu_bar());
}

void handle_menu_event(core::AppHandle& app, std::string_view item_id) {
  if (auto route = navigation_route(item_id)) {
    present_and_emit(app, kNavigateEvent, std::string(*route));
  } else if (item_id == kMenuListenId) {
    present_and_emit(app, kToggleEvent, nullptr);
  }
}

}  // namespace quvo::app

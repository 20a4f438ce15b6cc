// Menu items present the window before they navigate or toggle; each id has exactly one handler.
#include "src/app/desktop/menus.hpp"

#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "src/app/desktop/tray.hpp"
#include "tests/desktop/desktop_app.hpp"

namespace quvo::app {
namespace {

struct NavigationRow {
  const char* id;
  const char* route;
};

class NavigateItemTest : public ::testing::TestWithParam<NavigationRow> {};

TEST_P(NavigateItemTest, PresentsTheWindowThenNavigatesToTheRoute) {
  tests::DesktopApp desktop;
  desktop.window.visible = false;
  auto app = desktop.handle();
  handle_menu_event(app, GetParam().id);
  EXPECT_TRUE(desktop.window.was_presented_once());
  desktop.settle();
  EXPECT_EQ(desktop.emitted, (std::vector<tests::Emission>{{"quvo://navigate", GetParam().route}}));
}

INSTANTIATE_TEST_SUITE_P(Routes, NavigateItemTest,
                         ::testing::Values(NavigationRow{"nav_talk", "/talk"},
                                           NavigationRow{"nav_profile", "/profile"},
                                           NavigationRow{"nav_account", "/account"},
                                           NavigationRow{"nav_admin", "/admin"}));

TEST(MenuEvent, ToggleListeningPresentsTheWindowThenToggles) {
  tests::DesktopApp desktop;
  auto app = desktop.handle();
  handle_menu_event(app, "menu_listen");
  EXPECT_TRUE(desktop.window.was_presented_once());
  desktop.settle();
  EXPECT_EQ(desktop.emitted, (std::vector<tests::Emission>{{"quvo://toggle", nullptr}}));
}

TEST(MenuEvent, WithoutAMainWindowNothingIsEmitted) {
  for (const char* id : {"nav_profile", "menu_listen"}) {
    tests::DesktopApp desktop(false);
    auto app = desktop.handle();
    handle_menu_event(app, id);
    EXPECT_FALSE(desktop.acted()) << id;
  }
}

TEST(MenuEvent, IdsDifferingOnlyInCaseAreNotItems) {
  tests::DesktopApp desktop;
  auto app = desktop.handle();
  for (const char* id : {"NAV_PROFILE", "nav_profile ", "Menu_listen", ""})
    handle_menu_event(app, id);
  EXPECT_FALSE(desktop.acted());
}

// Every id of the tray menu and of the menu bar, each once.
std::vector<std::string> every_item_id() {
  std::vector<std::string> ids;
  for (const auto& entry : tray_menu())
    if (!entry.is_separator()) ids.push_back(entry.id);
  for (const auto& submenu : app_menu_bar())
    for (const auto& entry : submenu.entries)
      if (const auto* item = std::get_if<shell::gtk::MenuItem>(&entry)) ids.push_back(item->id);
  return ids;
}

TEST(MenuIds, EachIdIsActedOnByExactlyOneHandler) {
  auto ids = every_item_id();
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  for (const auto& id : ids) {
    tests::DesktopApp tray_side;
    handle_tray_menu_event(tray_side.handle(), id);
    tests::DesktopApp menu_side;
    auto app = menu_side.handle();
    handle_menu_event(app, id);
    EXPECT_NE(tray_side.acted(), menu_side.acted()) << id;
  }
}

}  // namespace
}  // namespace quvo::app

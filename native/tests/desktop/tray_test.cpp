// Tray clicks: only a left release shows or hides the window; the menu rows open, toggle and quit.
#include "src/app/desktop/tray.hpp"

#include <gtest/gtest.h>

#include "tests/desktop/desktop_app.hpp"

namespace quvo::app {
namespace {

using shell::gtk::ButtonState;
using shell::gtk::PointerButton;
using shell::gtk::TrayIconEvent;

struct IconEventRow {
  const char* name;
  TrayIconEvent event;
  bool acts;
};

class TrayIconEventTest : public ::testing::TestWithParam<IconEventRow> {};

TEST_P(TrayIconEventTest, OnlyALeftButtonReleaseActs) {
  tests::DesktopApp desktop;
  handle_tray_icon_event(desktop.handle(), GetParam().event);
  EXPECT_EQ(desktop.window.hides, GetParam().acts ? 1 : 0);
  EXPECT_EQ(desktop.acted(), GetParam().acts);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TrayIconEventTest,
    ::testing::Values(IconEventRow{"LeftUp", {PointerButton::Left, ButtonState::Up}, true},
                      IconEventRow{"LeftDown", {PointerButton::Left, ButtonState::Down}, false},
                      IconEventRow{"RightUp", {PointerButton::Right, ButtonState::Up}, false},
                      IconEventRow{"MiddleUp", {PointerButton::Middle, ButtonState::Up}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrayIconEvent, LeftClicksHideTheVisibleWindowAndPresentItAgain) {
  tests::DesktopApp desktop;
  TrayIconEvent click{PointerButton::Left, ButtonState::Up};

  handle_tray_icon_event(desktop.handle(), click);
  EXPECT_FALSE(desktop.window.visible);
  EXPECT_EQ(desktop.window.shows, 0);

  handle_tray_icon_event(desktop.handle(), click);
  EXPECT_TRUE(desktop.window.visible);
  EXPECT_TRUE(desktop.window.was_presented_once());
  desktop.settle();
  EXPECT_TRUE(desktop.emitted.empty());
}

TEST(TrayIconEvent, AFailedVisibilityQueryCountsAsHidden) {
  tests::DesktopApp desktop;
  desktop.window.visibility_fails = true;
  handle_tray_icon_event(desktop.handle(), {PointerButton::Left, ButtonState::Up});
  EXPECT_TRUE(desktop.window.was_presented_once());
  EXPECT_EQ(desktop.window.hides, 0);
}

TEST(TrayMenuEvent, ListenPresentsTheWindowThenToggles) {
  tests::DesktopApp desktop;
  desktop.window.visible = false;
  handle_tray_menu_event(desktop.handle(), "listen");
  EXPECT_TRUE(desktop.window.was_presented_once());
  desktop.settle();
  EXPECT_EQ(desktop.emitted, (std::vector<tests::Emission>{{"quvo://toggle", nullptr}}));
}

TEST(TrayMenuEvent, OpenPresentsTheWindowAndEmitsNothing) {
  tests::DesktopApp desktop;
  handle_tray_menu_event(desktop.handle(), "open");
  EXPECT_TRUE(desktop.window.was_presented_once());
  desktop.settle();
  EXPECT_TRUE(desktop.emitted.empty());
}

TEST(TrayMenuEvent, QuitEndsTheProcessWithStatusZero) {
  tests::DesktopApp desktop;
  handle_tray_menu_event(desktop.handle(), "quit");
  EXPECT_EQ(desktop.exit_codes, std::vector<int>{0});
  EXPECT_FALSE(desktop.window.was_touched());
}

TEST(TrayMenuEvent, WithoutAMainWindowNothingHappensNotEvenTheToggle) {
  for (const char* id : {"listen", "open"}) {
    tests::DesktopApp desktop(false);
    handle_tray_menu_event(desktop.handle(), id);
    EXPECT_FALSE(desktop.acted()) << id;
  }
  tests::DesktopApp desktop(false);
  handle_tray_icon_event(desktop.handle(), {PointerButton::Left, ButtonState::Up});
  EXPECT_FALSE(desktop.acted());
}

}  // namespace
}  // namespace quvo::app

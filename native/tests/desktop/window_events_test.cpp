// Alt+Space, app-ready and replies: when the window is presented, toggled, or a notification shown.
#include "src/app/desktop/window_events.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "tests/desktop/desktop_app.hpp"

namespace quvo::app {
namespace {

using nlohmann::json;
using shell::gtk::GlobalShortcuts;
using shell::gtk::ShortcutState;

const std::vector<tests::Emission> kOneToggle{{"quvo://toggle", nullptr}};

struct PressRow {
  const char* name;
  bool visible;
  bool visibility_fails;
  bool presents;
};

class ToggleShortcutPressTest : public ::testing::TestWithParam<PressRow> {};

TEST_P(ToggleShortcutPressTest, PresentsOnlyAHiddenWindowAndAlwaysToggles) {
  tests::DesktopApp desktop;
  desktop.window.visible = GetParam().visible;
  desktop.window.visibility_fails = GetParam().visibility_fails;
  handle_toggle_shortcut(desktop.handle(), ShortcutState::Pressed);
  EXPECT_EQ(desktop.window.was_presented_once(), GetParam().presents);
  EXPECT_EQ(desktop.window.was_touched(), GetParam().presents);
  desktop.settle();
  EXPECT_EQ(desktop.emitted, kOneToggle);
}

INSTANTIATE_TEST_SUITE_P(Windows, ToggleShortcutPressTest,
                         ::testing::Values(PressRow{"Hidden", false, false, true},
                                           PressRow{"VisibleEvenBehindOthers", true, false, false},
                                           PressRow{"VisibilityUnknown", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleShortcut, ReleaseDoesNothing) {
  tests::DesktopApp desktop;
  desktop.window.visible = false;
  handle_toggle_shortcut(desktop.handle(), ShortcutState::Released);
  EXPECT_FALSE(desktop.acted());
}

TEST(ToggleShortcut, WithoutAMainWindowNoToggleIsEmitted) {
  tests::DesktopApp desktop(false);
  handle_toggle_shortcut(desktop.handle(), ShortcutState::Pressed);
  EXPECT_FALSE(desktop.acted());
}

class ScriptedShortcuts : public GlobalShortcuts {
 public:
  explicit ScriptedShortcuts(bool grabs) : grabs_(grabs) {}
  shell::core::Result<void> register_shortcut(std::string_view shortcut, Handler handler) override {
    registered = std::string(shortcut);
    if (!grabs_) return shell::core::fail("cannot register the global shortcut Alt+Space: taken");
    this->handler = std::move(handler);
    return {};
  }
  std::string registered;
  Handler handler;

 private:
  bool grabs_;
};

shell::core::Builder with_shortcuts(std::shared_ptr<ScriptedShortcuts> shortcuts) {
  shell::core::Builder builder;
  builder.manage(std::shared_ptr<GlobalShortcuts>(std::move(shortcuts)));
  return builder;
}

TEST(ToggleShortcut, RegistersAltSpaceWithTheToggleAsItsHandler) {
  auto shortcuts = std::make_shared<ScriptedShortcuts>(true);
  tests::DesktopApp desktop(true, with_shortcuts(shortcuts));
  ASSERT_TRUE(register_toggle_shortcut(desktop.handle()));
  EXPECT_EQ(shortcuts->registered, "Alt+Space");
  desktop.window.visible = false;
  shortcuts->handler(ShortcutState::Pressed);
  EXPECT_TRUE(desktop.window.was_presented_once());
  desktop.settle();
  EXPECT_EQ(desktop.emitted, kOneToggle);
}

TEST(ToggleShortcut, ARegistrationFailureIsASetupErrorNamingTheShortcut) {
  tests::DesktopApp taken(true, with_shortcuts(std::make_shared<ScriptedShortcuts>(false)));
  auto failed = register_toggle_shortcut(taken.handle());
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().find("Alt+Space"), std::string::npos);

  tests::DesktopApp without_service;
  failed = register_toggle_shortcut(without_service.handle());
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().find("Alt+Space"), std::string::npos);
}

TEST(AppReady, EveryAppReadyPresentsTheWindowFromTheMainContext) {
  tests::DesktopApp desktop;
  desktop.window.visible = false;
  setup_main_window(desktop.handle());
  EXPECT_EQ(desktop.window.maximizes, 1);

  desktop.handle().emit("app-ready", nullptr);
  desktop.settle();
  EXPECT_TRUE(desktop.window.was_presented_once());

  desktop.handle().emit("app-ready", json{{"any", "payload"}});
  desktop.settle();
  EXPECT_EQ(desktop.window.shows, 2);
  EXPECT_EQ(desktop.window.focuses, 2);
  EXPECT_EQ(desktop.window.keyboard_activations, 2);
}

TEST(AppReady, IsScheduledRatherThanRunInline) {
  tests::DesktopApp desktop;
  on_app_ready(desktop.handle());
  EXPECT_EQ(desktop.window.shows, 0);
  desktop.settle();
  EXPECT_TRUE(desktop.window.was_presented_once());
}

TEST(Response, WhileTheWindowIsVisibleNoNotification) {
  tests::DesktopApp desktop;
  on_response(desktop.handle(), json("Done."));
  EXPECT_TRUE(desktop.notifications().empty());
}

TEST(Response, WhileHiddenNotifiesWithTheTextAsItIs) {
  tests::DesktopApp desktop;
  desktop.window.visible = false;
  std::string reply = "Two lines:\n\"quoted\" & <b>not bold</b>";
  on_response(desktop.handle(), json(reply));
  ASSERT_EQ(desktop.notifications().size(), 1u);
  EXPECT_EQ(desktop.notifications()[0].title, "Quvo");
  EXPECT_EQ(desktop.notifications()[0].body, reply);
}

struct LenientRow {
  const char* name;
  std::string payload;
  std::string body;
};

class LenientResponseTest : public ::testing::TestWithParam<LenientRow> {};

TEST_P(LenientResponseTest, AnInvalidCharacterBecomesTheReplacementCharacter) {
  tests::DesktopApp desktop;
  desktop.window.visible = false;
  on_response(desktop.handle(), json(GetParam().payload));
  ASSERT_EQ(desktop.notifications().size(), 1u);
  EXPECT_EQ(desktop.notifications()[0].body, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, LenientResponseTest,
    ::testing::Values(LenientRow{"CutInsideTwoBytes", "caf\xC3", "caf\xEF\xBF\xBD"},
                      LenientRow{"CutInsideFourBytes", "ok \xF0\x9F\x98", "ok \xEF\xBF\xBD"},
                      LenientRow{"StrayContinuation", "a\x80z", "a\xEF\xBF\xBDz"},
                      LenientRow{"Valid", "caf\xC3\xA9", "caf\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Response, NoNotificationWhenVisibilityIsUnknownOrThePayloadIsNoText) {
  tests::DesktopApp unknown;
  unknown.window.visibility_fails = true;
  on_response(unknown.handle(), json("hello"));
  EXPECT_TRUE(unknown.notifications().empty());

  tests::DesktopApp hidden;
  hidden.window.visible = false;
  on_response(hidden.handle(), json{{"text", "hello"}});
  EXPECT_TRUE(hidden.notifications().empty());

  tests::DesktopApp without_window(false);
  on_response(without_window.handle(), json("hello"));
  EXPECT_TRUE(without_window.notifications().empty());
}

}  // namespace
}  // namespace quvo::app

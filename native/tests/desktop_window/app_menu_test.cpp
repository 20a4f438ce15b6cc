// The menu bar's keys bound on a real main window showing a small page.
#include "shell/gtk/app_menu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/assets/asset_table.hpp"
#include "shell/gtk/clipboard.hpp"
#include "shell/gtk/webview/main_window.hpp"
#include "shell/gtk/webview/main_window_widgets.hpp"
#include "src/app/desktop/menus.hpp"
#include "tests/desktop/desktop_app.hpp"
#include "tests/desktop_window/fixture_page.hpp"
#include "tests/desktop_window/main_loop.hpp"
#include "tests/desktop_window/minimize.hpp"

namespace quvo::shell::gtk {
namespace {

shell::core::Builder recording_menu_events(std::vector<std::string>& ids) {
  shell::core::Builder builder;
  builder.on_menu_event(
      [&ids](shell::core::AppHandle&, std::string_view id) { ids.emplace_back(id); });
  return builder;
}

class AppMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    auto assets = tests::fixture_page_assets();
    ASSERT_TRUE(assets) << assets.error();
    assets_.emplace(std::move(*assets));
    WindowSpec window;
    window.title = "menu keys";
    const WebViewSpec webview = tests::fixture_page_webview(*assets_, "quvo-app-menu-test");
    auto made = MainWindow::create(desktop_.app(), window, webview, nlohmann::json::object());
    ASSERT_TRUE(made) << made.error();
    window_ = std::move(*made);
    auto set = set_app_menu(desktop_.handle(), *window_, app::app_menu_bar());
    ASSERT_TRUE(set) << set.error();
  }

  // Presses the keys as the window's accelerators see them.
  bool press(guint key, GdkModifierType modifiers) {
    return gtk_accel_groups_activate(G_OBJECT(window_->widgets().window), key, modifiers);
  }

  std::vector<std::string> ids_;
  tests::DesktopApp desktop_{true, recording_menu_events(ids_)};
  std::optional<core::AssetTable> assets_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(AppMenuTest, NavigateKeysHandTheirItemsToTheMenuHandler) {
  EXPECT_TRUE(press(GDK_KEY_1, GDK_CONTROL_MASK));
  EXPECT_TRUE(press(GDK_KEY_2, GDK_CONTROL_MASK));
  EXPECT_TRUE(press(GDK_KEY_3, GDK_CONTROL_MASK));
  EXPECT_TRUE(press(GDK_KEY_a, static_cast<GdkModifierType>(GDK_CONTROL_MASK | GDK_SHIFT_MASK)));
  EXPECT_TRUE(press(GDK_KEY_space, GDK_MOD1_MASK));
  EXPECT_FALSE(press(GDK_KEY_4, GDK_CONTROL_MASK));
  EXPECT_EQ(ids_, (std::vector<std::string>{"nav_talk", "nav_profile", "nav_account", "nav_admin",
                                            "menu_listen"}));
}

TEST_F(AppMenuTest, ASecondBarReplacesTheFirst) {
  ASSERT_TRUE(set_app_menu(desktop_.handle(), *window_, app::app_menu_bar()));
  EXPECT_TRUE(press(GDK_KEY_2, GDK_CONTROL_MASK));
  EXPECT_EQ(ids_, std::vector<std::string>{"nav_profile"});
}

TEST_F(AppMenuTest, HideAndQuitActOnTheWindowAndTheApplication) {
  gtk_widget_show(GTK_WIDGET(window_->widgets().window));
  EXPECT_TRUE(press(GDK_KEY_h, GDK_CONTROL_MASK));
  EXPECT_FALSE(*window_->is_visible());
  EXPECT_TRUE(press(GDK_KEY_q, GDK_CONTROL_MASK));
  EXPECT_EQ(desktop_.exit_codes, std::vector<int>{0});
  EXPECT_TRUE(ids_.empty());
}

// A minimized window counts as hidden, so Alt+Space and the tray bring it back.
TEST_F(AppMenuTest, AMinimizedWindowReadsAsHiddenUntilPresentedAgain) {
  GtkWidget* widget = GTK_WIDGET(window_->widgets().window);
  gtk_widget_show(widget);
  ASSERT_TRUE(tests::turn_main_loop_until([&] { return gtk_widget_get_mapped(widget); }));
  ASSERT_TRUE(*window_->is_visible());
  ASSERT_TRUE(tests::minimize_from_outside(widget));
  EXPECT_TRUE(tests::turn_main_loop_until([&] { return !*window_->is_visible(); }));

  ASSERT_TRUE(window_->show());
  ASSERT_TRUE(window_->set_focus());
  EXPECT_TRUE(tests::turn_main_loop_until([&] { return *window_->is_visible(); }));
}

TEST_F(AppMenuTest, EditKeysActOnTheWebView) {
  auto view = window_->widgets().view;
  ASSERT_TRUE(tests::turn_main_loop_until([&] { return !webkit_web_view_is_loading(view); }));
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "before", -1);
  window_->activate_keyboard();
  webkit_web_view_evaluate_javascript(view, "document.getElementById('field').focus(); true", -1,
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
  tests::turn_main_loop_for(std::chrono::milliseconds(300));

  EXPECT_TRUE(press(GDK_KEY_a, GDK_CONTROL_MASK));
  EXPECT_TRUE(press(GDK_KEY_c, GDK_CONTROL_MASK));
  std::optional<std::string> copied;
  auto read = [&] {
    bool done = false;
    request_clipboard_text([&](std::optional<std::string> text) {
      copied = std::move(text);
      done = true;
    });
    tests::turn_main_loop_until([&] { return done; });
    return copied == "copied from the page";
  };
  EXPECT_TRUE(tests::turn_main_loop_until(read)) << copied.value_or("(no text)");
}

}  // namespace
}  // namespace quvo::shell::gtk

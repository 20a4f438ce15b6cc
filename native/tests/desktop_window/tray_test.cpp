// The tray as a panel sees it: the indicator's menu and title on the session bus, and the clicks a
// panel sends back.
#include "src/app/desktop/tray.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "src/app/desktop/listen_item.hpp"
#include "src/app/desktop/voice_state.hpp"
#include "tests/desktop/desktop_app.hpp"
#include "tests/desktop_window/bus_client.hpp"
#include "tests/desktop_window/main_loop.hpp"

namespace quvo::app {
namespace {

const std::string kItemPath = "/org/ayatana/NotificationItem/quvo_tray";
const std::string kMenuPath = kItemPath + "/Menu";

// One entry of the menu layout. A property the indicator leaves out stays an empty string; `id` is
// what a click sends back.
struct Row {
  int id = 0;
  std::string type;  // "separator" or empty
  std::string label;
};

// Plays both sides in one process: desktop_ holds the application behind the tray, and bus_ asks
// for its menu and title over D-Bus. Tests change something through on_voice_state or a click,
// then read the exported state or what desktop_ recorded.
class TrayOnTheBus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    auto listen = build_tray(desktop_.handle());
    ASSERT_TRUE(listen) << listen.error();
    desktop_.handle().manage(std::make_shared<ListenItem>(*listen));
    name_ = tests::BusClient::own_name();
    // The menu is exported while the main loop turns. Until then the call has no answer and rows()
    // is empty, so this polls for the full five rows.
    ASSERT_TRUE(tests::turn_main_loop_until([&] { return rows().size() == 5; }))
        << "the indicator's menu never appeared on the bus";
  }

  // Reads the top level of the menu afresh on each call; empty when the menu does not answer.
  std::vector<Row> rows() {
    // Asks for the tree below the root item 0, with -1 for unlimited depth and an empty list of
    // names for all properties.
    GVariant* answer = bus_.call(name_, kMenuPath, "com.canonical.dbusmenu", "GetLayout",
                                 g_variant_new("(ii@as)", 0, -1, g_variant_new_strv(nullptr, 0)));
    std::vector<Row> out;
    if (!answer) return out;
    guint32 revision = 0;
    GVariant* root = nullptr;
    g_variant_get(answer, "(u@(ia{sv}av))", &revision, &root);
    // The answer is a revision and the root item, itself an id, its properties and its children.
    // The @ keeps the root as one value, and its child 2 is the array of rows.
    GVariant* children = g_variant_get_child_value(root, 2);
    for (gsize i = 0; i < g_variant_n_children(children); ++i) {
      // Each row is wrapped in a variant and has to be unwrapped before its fields can be read.
      // Both steps give a new reference, released at the end of the turn.
      GVariant* boxed = g_variant_get_child_value(children, i);
      GVariant* child = g_variant_get_variant(boxed);
      Row row;
      GVariant* props = nullptr;
      // The null skips the row's own children, so submenus would not be listed.
      g_variant_get(child, "(i@a{sv}av)", &row.id, &props, nullptr);
      const gchar* text = nullptr;
      // &s borrows the text from props without copying it, so it must be copied into the row
      // before props is released below.
      if (g_variant_lookup(props, "type", "&s", &text)) row.type = text;
      if (g_variant_lookup(props, "label", "&s", &text)) row.label = text;
      out.push_back(row);
      g_variant_unref(props);
      g_variant_unref(child);
      g_variant_unref(boxed);
    }
    g_variant_unref(children);
    g_variant_unref(root);
    g_variant_unref(answer);
    return out;
  }

  std::optional<Row> row_labelled(const std::string& label) {
    for (const auto& row : rows())
      if (row.label == label) return row;
    return std::nullopt;
  }

  // An unreadable property gives an empty string, so a comparison fails instead of the test
  // crashing.
  std::string title() {
    GVariant* value = bus_.property(name_, kItemPath, "org.kde.StatusNotifierItem", "Title");
    std::string out = value ? g_variant_get_string(value, nullptr) : "";
    if (value) g_variant_unref(value);
    return out;
  }

  // Sends the event a panel sends for a chosen row: its id, the event name, an unused data value
  // and a zero timestamp. The loop then turns a little longer, so that work the click has queued
  // can run before the caller checks.
  void click(int id) {
    GVariant* answer =
        bus_.call(name_, kMenuPath, "com.canonical.dbusmenu", "Event",
                  g_variant_new("(isvu)", id, "clicked", g_variant_new_int32(0), 0u));
    if (answer) g_variant_unref(answer);
    tests::turn_main_loop_for(std::chrono::milliseconds(100));
  }

  // Sends the panel's secondary click, with 0, 0 as its screen position.
  void secondary_activate() {
    GVariant* answer = bus_.call(name_, kItemPath, "org.kde.StatusNotifierItem",
                                 "SecondaryActivate", g_variant_new("(ii)", 0, 0));
    if (answer) g_variant_unref(answer);
    tests::turn_main_loop_for(std::chrono::milliseconds(100));
  }

  tests::DesktopApp desktop_;
  tests::BusClient bus_;
  std::string name_;
};

TEST_F(TrayOnTheBus, ShowsTheMenuInOrderAndTheTooltipAsTitle) {
  auto menu = rows();
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_EQ(menu[0].label, "Open Quvo");
  EXPECT_EQ(menu[1].type, "separator");
  EXPECT_EQ(menu[2].label, "Start Listening");
  EXPECT_EQ(menu[3].type, "separator");
  EXPECT_EQ(menu[4].label, "Quit Quvo");
  EXPECT_EQ(title(), "Quvo");
}

TEST_F(TrayOnTheBus, FollowsTheVoiceStateAndRestoresOnIdle) {
  on_voice_state(desktop_.handle(), nlohmann::json("listening"));
  // The title is read once, without polling, so it must already be right when the property read is
  // answered. The menu row below may follow later and is waited for.
  EXPECT_EQ(title(), "Quvo \u2014 listening");
  EXPECT_TRUE(
      tests::turn_main_loop_until([&] { return row_labelled("Stop Listening").has_value(); }));

  // Idle has to undo both changes: the title loses its suffix and the row offers to start again.
  on_voice_state(desktop_.handle(), nlohmann::json("idle"));
  EXPECT_EQ(title(), "Quvo");
  EXPECT_TRUE(
      tests::turn_main_loop_until([&] { return row_labelled("Start Listening").has_value(); }));
}

TEST_F(TrayOnTheBus, ClickedRowsReachTheTrayHandler) {
  // Starts from a hidden window, so the presentation checked below comes from the click.
  desktop_.window.visible = false;
  click(row_labelled("Start Listening")->id);
  EXPECT_TRUE(desktop_.window.was_presented_once());
  // The emission is checked only after the application's pending work has been settled.
  desktop_.settle();
  EXPECT_EQ(desktop_.emitted, (std::vector<tests::Emission>{{"quvo://toggle", nullptr}}));

  click(row_labelled("Quit Quvo")->id);
  // The desktop records the exit request with its code instead of ending the test process.
  EXPECT_EQ(desktop_.exit_codes, std::vector<int>{0});
}

TEST_F(TrayOnTheBus, TheSecondaryActivationTogglesTheWindow) {
  // The first activation hides the window and the second shows it. Only showing counts as a
  // presentation, hence exactly one at the end.
  secondary_activate();
  EXPECT_FALSE(desktop_.window.visible);
  secondary_activate();
  EXPECT_TRUE(desktop_.window.visible);
  EXPECT_TRUE(desktop_.window.was_presented_once());
}

}  // namespace
}  // namespace quvo::app

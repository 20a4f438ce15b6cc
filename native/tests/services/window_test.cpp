// Dragging the window from the page.
#include "shell/services/window.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/core/window_port.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Stands in for a real window so that the drag command can be checked without a display. The
// fixture attaches it to the app as "main", the command reaches start_dragging through the app,
// and the tests read the count or the error text that comes back.
class DraggedWindow : public core::WindowPort {
 public:
  core::Result<void> show() override { return {}; }
  core::Result<void> hide() override { return {}; }
  core::Result<void> set_focus() override { return {}; }
  core::Result<void> maximize() override { return {}; }
  core::Result<bool> is_visible() override { return true; }
  void activate_keyboard() override {}
  // The count goes up before the failure is decided, so a refused drag is counted too.
  core::Result<void> start_dragging() override {
    ++drags;
    if (is_failing) return core::fail("no pointer press to drag from");
    return {};
  }
  int drags = 0;
  bool is_failing = false;
};

class WindowServiceTest : public testing::Test {
 protected:
  WindowServiceTest() { app_.app().attach_window("main", &window_); }
  DraggedWindow window_;
  // Declared after window_, so the app is destroyed first and never outlives the window it points
  // to.
  tests::WindowlessApp app_{{make_window_plugin()}, tests::service_setup()};
};

TEST_F(WindowServiceTest, DragsTheCallersWindowOrTheOneNamed) {
  EXPECT_EQ(app_.value("plugin:window|start_dragging", json::object()), json());
  EXPECT_EQ(app_.value("plugin:window|start_dragging", {{"label", "main"}}), json());
  EXPECT_EQ(window_.drags, 2);
}

TEST_F(WindowServiceTest, ReportsAMissingWindowAndAFailedDrag) {
  EXPECT_EQ(app_.call("plugin:window|start_dragging", {{"label", "other"}}).text,
            "window not found: other");
  // Set only now, since the unknown label above must fail before any window is asked.
  window_.is_failing = true;
  EXPECT_EQ(app_.call("plugin:window|start_dragging", json::object()).text,
            "no pointer press to drag from");
}

}  // namespace
}  // namespace quvo::shell::services

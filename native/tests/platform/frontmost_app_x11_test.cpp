// The X11 stand-in on a private display, where the test plays the window manager: it names the
// active window on the root window (EWMH) and gives windows their WM_CLASS.
#include "src/platform/frontmost_app.hpp"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "tests/fakes/private_desktop.hpp"

namespace quvo::platform {
namespace {

// Drives make_frontmost_app against a real X server: the suite shares one 640x480 display, while
// each test opens its own connection to it. Most tests create a window, may write its class, name
// it on the root window and then ask localized_name for the answer. xcb only queues requests, so a
// round trip comes before the question, or the answer could be read too early. TearDown removes
// the root property, because the root window outlives a single test.
class FrontmostAppX11 : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto started = tests::PrivateDesktop::start({.width = 640, .height = 480});
    ASSERT_TRUE(started) << started.error();
    desktop_ = std::move(*started).release();
  }
  static void TearDownTestSuite() {
    delete desktop_;
    desktop_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(desktop_, nullptr);
    connection_ = xcb_connect(desktop_->display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(connection_), 0);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const char* name = "_NET_ACTIVE_WINDOW";
    // Atoms are numbers the server gives out per name, so this one is asked for at run time. The 0
    // lets the server create the atom when nobody has used the name yet.
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    active_atom_ = reply->atom;
    std::free(reply);
  }
  void TearDown() override {
    xcb_delete_property(connection_, root_, active_atom_);
    // Gets the delete handled before the connection closes, so the next test starts with no active
    // window named.
    sync();
    xcb_disconnect(connection_);
  }

  // A round trip: every request sent before it has been handled by the server.
  void sync() {
    // The server handles one connection's requests in order, so a reply to the last proves the
    // earlier ones are done. The caller owns the reply and frees it.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_window_t new_window() {
    xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
  }

  void set_wm_class(xcb_window_t window, const std::string& value) {
    // Format 8 with an explicit length keeps the zero bytes inside the value. Nothing is flushed
    // here: the round trip in make_active covers this request too.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, value.size(), value.data());
  }

  void make_active(xcb_window_t window) {
    // One item of 32 bits, the window id. XCB_WINDOW_NONE is written like any other id, which
    // leaves the property present with the value 0.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, active_atom_, XCB_ATOM_WINDOW,
                        32, 1, &window);
    sync();
  }

  static tests::PrivateDesktop* desktop_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t active_atom_ = 0;
};

tests::PrivateDesktop* FrontmostAppX11::desktop_ = nullptr;

struct ClassCase {
  const char* label;
  std::string wm_class;
  std::optional<std::string> name;
};

void PrintTo(const ClassCase& c, std::ostream* out) {
  *out << c.label;
}

class ApplicationName : public FrontmostAppX11, public testing::WithParamInterface<ClassCase> {};

TEST_P(ApplicationName, ComesFromTheActiveWindowsClass) {
  auto window = new_window();
  set_wm_class(window, GetParam().wm_class);
  make_active(window);
  EXPECT_EQ(make_frontmost_app()->localized_name(), GetParam().name);
}

// WM_CLASS holds two zero-terminated strings, instance then class. The explicit lengths keep the
// zeros inside, where a plain literal would be cut: "files\0Files\0" is 12 bytes. The class wins,
// an empty class gives way to the instance, and two empty strings give no name. The Latin-1 byte
// E9 comes back as the UTF-8 pair C3 A9.
INSTANTIATE_TEST_SUITE_P(
    WmClass, ApplicationName,
    testing::Values(ClassCase{"class", std::string("files\0Files\0", 12), "Files"},
                    ClassCase{"instance_without_class", std::string("xterm\0\0", 7), "xterm"},
                    ClassCase{"unterminated", std::string("code\0Code", 9), "Code"},
                    ClassCase{"latin1", std::string("caf\xE9\0Caf\xE9\0", 10), "Caf\xC3\xA9"},
                    ClassCase{"empty", std::string("\0\0", 2), std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// Covers both ways to have no active window: the property is absent at first, then present but
// naming window 0.
TEST_F(FrontmostAppX11, NoActiveWindowHasNoName) {
  EXPECT_EQ(make_frontmost_app()->localized_name(), std::nullopt);
  make_active(XCB_WINDOW_NONE);
  EXPECT_EQ(make_frontmost_app()->localized_name(), std::nullopt);
}

TEST_F(FrontmostAppX11, WindowWithoutClassHasNoName) {
  make_active(new_window());
  EXPECT_EQ(make_frontmost_app()->localized_name(), std::nullopt);
}

// The window manager's property can name a window that is already gone.
TEST_F(FrontmostAppX11, VanishedWindowHasNoName) {
  auto window = new_window();
  // The window gets a class, so a missing name can only come from its being gone.
  set_wm_class(window, std::string("gone\0Gone\0", 10));
  make_active(window);
  xcb_destroy_window(connection_, window);
  sync();
  EXPECT_EQ(make_frontmost_app()->localized_name(), std::nullopt);
}

TEST_F(FrontmostAppX11, NoDisplayHasNoName) {
  const std::string display = desktop_->display();
  ::setenv("DISPLAY", ":65000", 1);
  // Read while DISPLAY is changed but checked only after it is put back, so the other tests meet
  // the private display again whatever the outcome.
  auto name = make_frontmost_app()->localized_name();
  ::setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(name, std::nullopt);
}

}  // namespace
}  // namespace quvo::platform

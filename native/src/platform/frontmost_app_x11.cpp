// The frontmost application on X11: the window manager's active window (EWMH) and its WM_CLASS.
// XCB rather than Xlib: a window that vanishes between two requests is an error reply here, not a
// call into a process-wide error handler that GDK also owns.
#include "src/platform/frontmost_app.hpp"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace quvo::platform {
namespace {

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

std::optional<xcb_window_t> root_window(xcb_connection_t* connection, int screen_number) {
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
    if (i == screen_number) return screens.data->root;
  }
  return std::nullopt;
}

std::optional<xcb_atom_t> atom_named(xcb_connection_t* connection, std::string_view name) {
  auto reply = own(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  if (!reply || reply->atom == XCB_ATOM_NONE) return std::nullopt;
  return reply->atom;
}

// The property's bytes, or nullopt when the window is gone or lacks it.
std::optional<std::string> property_bytes(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
  constexpr std::uint32_t kLongLength = 1024;  // in 32-bit units: far more than any WM_CLASS
  auto reply = own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, kLongLength),
      nullptr));
  if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const int length = xcb_get_property_value_length(reply.get());
  return std::string(bytes, static_cast<std::size_t>(length));
}

std::optional<xcb_window_t> active_window(xcb_connection_t* connection, xcb_window_t root) {
  auto active = atom_named(connection, "_NET_ACTIVE_WINDOW");
  if (!active) return std::nullopt;
  auto value = property_bytes(connection, root, *active, XCB_ATOM_WINDOW);
  if (!value || value->size() < sizeof(xcb_window_t)) return std::nullopt;
  xcb_window_t window = XCB_WINDOW_NONE;
  std::memcpy(&window, value->data(), sizeof window);
  if (window == XCB_WINDOW_NONE) return std::nullopt;
  return window;
}

// WM_CLASS is Latin-1 by convention; the page receives UTF-8.
std::string utf8_from_latin1(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// WM_CLASS holds the instance name and then the class name, each ended by a NUL byte. The class
// ("Firefox", "Gnome-terminal") is the application's name; the instance stands in without one.
std::optional<std::string> application_name(std::string_view wm_class) {
  auto end = wm_class.find('\0');
  std::string_view instance = wm_class.substr(0, end);
  std::string_view class_name;
  if (end != std::string_view::npos) {
    class_name = wm_class.substr(end + 1);
    class_name = class_name.substr(0, class_name.find('\0'));
  }
  std::string_view name = class_name.empty() ? instance : class_name;
  if (name.empty()) return std::nullopt;
  return utf8_from_latin1(name);
}

class X11FrontmostApp final : public FrontmostApp {
 public:
  std::optional<std::string> localized_name() override {
    // A connection per question: cheap on a local display, and nothing goes stale in between.
    int screen_number = 0;
    Connection connection(xcb_connect(nullptr, &screen_number));
    if (xcb_connection_has_error(connection.get())) return std::nullopt;
    auto root = root_window(connection.get(), screen_number);
    if (!root) return std::nullopt;
    auto window = active_window(connection.get(), *root);
    if (!window) return std::nullopt;
    auto wm_class = property_bytes(connection.get(), *window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    if (!wm_class) return std::nullopt;
    return application_name(*wm_class);
  }
};

}  // namespace

std::unique_ptr<FrontmostApp> make_frontmost_app() {
  return std::make_unique<X11FrontmostApp>();
}

}  // namespace quvo::platform

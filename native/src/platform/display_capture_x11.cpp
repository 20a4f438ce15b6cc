// The displays are the screens of the X server that $DISPLAY names, each captured from its root
// window. Each call opens a connection of its own, so it never shares one with the toolkit.
#include "src/platform/display_capture.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <string>

namespace quvo::platform {
namespace {

struct DisplayClose {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, DisplayClose>;

struct ImageDestroy {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDestroy>;

shell::core::Result<Connection> connect() {
  Connection display(XOpenDisplay(nullptr));
  if (!display) {
    const char* name = XDisplayName(nullptr);
    return shell::core::fail(std::string("cannot open the X display ") + (name ? name : ""));
  }
  return display;
}

// A channel's 8-bit value from a pixel, wherever the visual's mask places it and however wide.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long top = mask >> shift;
  return static_cast<std::uint8_t>(value * 255 / top);
}

RgbaImage to_rgba(XImage& image) {
  RgbaImage rgba;
  rgba.width = static_cast<std::uint32_t>(image.width);
  rgba.height = static_cast<std::uint32_t>(image.height);
  rgba.pixels.resize(std::size_t{rgba.width} * rgba.height * 4);
  auto* out = rgba.pixels.data();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long pixel = XGetPixel(&image, x, y);
      *out++ = channel(pixel, image.red_mask);
      *out++ = channel(pixel, image.green_mask);
      *out++ = channel(pixel, image.blue_mask);
      *out++ = 255;
    }
  }
  return rgba;
}

class RootWindowCapture : public DisplayCapture {
 public:
  shell::core::Result<std::vector<DisplayId>> active_displays() override {
    auto display = connect();
    if (!display) return display.failure();
    std::vector<DisplayId> screens;
    const int count = ScreenCount(display->get());
    // The default screen is the main one, so it comes first.
    const int main_screen = DefaultScreen(display->get());
    screens.push_back(static_cast<DisplayId>(main_screen));
    for (int screen = 0; screen < count; ++screen) {
      if (screen != main_screen) screens.push_back(static_cast<DisplayId>(screen));
    }
    return screens;
  }

  shell::core::Result<RgbaImage> capture(DisplayId id) override {
    auto display = connect();
    if (!display) return display.failure();
    Display* connection = display->get();
    const int screen = static_cast<int>(id);
    if (screen >= ScreenCount(connection)) return shell::core::fail("the display is gone");
    Image image(XGetImage(connection, RootWindow(connection, screen), 0, 0,
                          static_cast<unsigned>(DisplayWidth(connection, screen)),
                          static_cast<unsigned>(DisplayHeight(connection, screen)), AllPlanes,
                          ZPixmap));
    if (!image) return shell::core::fail("cannot read the image of the display");
    return to_rgba(*image);
  }
};

}  // namespace

std::unique_ptr<DisplayCapture> make_display_capture() {
  return std::make_unique<RootWindowCapture>();
}

}  // namespace quvo::platform

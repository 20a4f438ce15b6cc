// The pictures of the displays, as the screen shows them. Any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::platform {

// 8 bits per channel in RGBA order, rows back to back.
struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;
};

using DisplayId = std::uint32_t;

class DisplayCapture {
 public:
  virtual ~DisplayCapture() = default;

  // In the system's order; the first is the main display.
  virtual shell::core::Result<std::vector<DisplayId>> active_displays() = 0;
  // Everything on the display, windows included.
  virtual shell::core::Result<RgbaImage> capture(DisplayId display) = 0;
};

// Defined by the stand-in CMake compiles.
std::unique_ptr<DisplayCapture> make_display_capture();

}  // namespace quvo::platform

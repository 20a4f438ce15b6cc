// A picture of the main display, at most 1280 pixels wide, as base64 PNG text. Any thread; the
// capture, scaling and encoding run one after another on the caller's thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "shell/core/result.hpp"
#include "src/platform/display_capture.hpp"

namespace quvo::app {

inline constexpr std::uint32_t kMaxScreenshotWidth = 1280;

shell::core::Result<std::string> capture_screen(platform::DisplayCapture& displays);

// The size a width × height capture is answered at. The box height is cut to a whole number
// first, which can leave the width one pixel under the maximum (3456 × 2234 gives 1279 × 827).
std::pair<std::uint32_t, std::uint32_t> screenshot_size(std::uint32_t width, std::uint32_t height);

}  // namespace quvo::app

// Fitting the first display into 1280 pixels wide, scaling only when needed, then PNG and base64.
#include "src/app/connectors/screenshot.hpp"

#include <algorithm>

#include "src/app/connectors/rounding.hpp"
#include "src/platform/base64.hpp"
#include "src/platform/image_scaling.hpp"
#include "src/platform/png_encoding.hpp"

namespace quvo::app {

std::pair<std::uint32_t, std::uint32_t> screenshot_size(std::uint32_t width, std::uint32_t height) {
  if (width <= kMaxScreenshotWidth) return {width, height};
  const auto box_height =
      static_cast<std::uint32_t>(std::uint64_t{height} * kMaxScreenshotWidth / width);
  const double ratio = std::min(static_cast<double>(kMaxScreenshotWidth) / width,
                                static_cast<double>(box_height) / height);
  return {std::max<std::uint32_t>(1, rounded_integer<std::uint32_t>(width * ratio)),
          std::max<std::uint32_t>(1, rounded_integer<std::uint32_t>(height * ratio))};
}

shell::core::Result<std::string> capture_screen(platform::DisplayCapture& displays) {
  auto listed = displays.active_displays();
  if (!listed) return listed.failure();
  if (listed->empty()) return shell::core::fail("no display found");
  auto image = displays.capture(listed->front());
  if (!image) return image.failure();
  const auto [width, height] = screenshot_size(image->width, image->height);
  if (width != image->width || height != image->height) {
    image = platform::scale_triangle(*image, width, height);
    if (!image) return image.failure();
  }
  auto png = platform::encode_png(*image);
  if (!png) return png.failure();
  return platform::base64_standard(*png);
}

}  // namespace quvo::app

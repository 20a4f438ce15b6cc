// A triangle-filter resize through stb, refused for sides that would overflow its int strides.
#include "src/platform/image_scaling.hpp"

#include <stb_image_resize.h>

#include <climits>

namespace quvo::platform {

shell::core::Result<RgbaImage> scale_triangle(const RgbaImage& image, std::uint32_t width,
                                              std::uint32_t height) {
  const auto fits_int = [](std::uint64_t side) { return side > 0 && side <= INT_MAX / 4; };
  if (!fits_int(image.width) || !fits_int(image.height) || !fits_int(width) || !fits_int(height))
    return shell::core::fail("cannot scale an image of that size");
  RgbaImage scaled;
  scaled.width = width;
  scaled.height = height;
  scaled.pixels.resize(std::size_t{width} * height * 4);
  const int is_done = stbir_resize_uint8_generic(
      image.pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height),
      static_cast<int>(image.width * 4), scaled.pixels.data(), static_cast<int>(width),
      static_cast<int>(height), static_cast<int>(width * 4), 4, STBIR_ALPHA_CHANNEL_NONE, 0,
      STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
  if (!is_done) return shell::core::fail("scaling the image failed");
  return scaled;
}

}  // namespace quvo::platform

// Resampling an image to another size. Any thread.
#pragma once

#include <cstdint>

#include "shell/core/result.hpp"
#include "src/platform/display_capture.hpp"

namespace quvo::platform {

// The image resampled to exactly `width` × `height` with a triangle (linear) filter, each channel
// on its own.
shell::core::Result<RgbaImage> scale_triangle(const RgbaImage& image, std::uint32_t width,
                                              std::uint32_t height);

}  // namespace quvo::platform

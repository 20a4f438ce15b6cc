// PNG files written into memory. Any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/core/result.hpp"
#include "src/platform/display_capture.hpp"

namespace quvo::platform {

// One 8-bit RGBA image with adaptive row filters and the fastest compression; fails with the
// encoder's text.
shell::core::Result<std::vector<std::uint8_t>> encode_png(const RgbaImage& image);

}  // namespace quvo::platform

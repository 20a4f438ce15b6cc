// The tray's image, stored in the executable as a grey-and-alpha PNG and decoded at start-up.
#pragma once

#include <span>

#include "shell/core/result.hpp"
#include "shell/gtk/tray.hpp"

namespace quvo::app {

// Decodes a PNG of any colour type into 8-bit RGBA, keeping its width and height.
shell::core::Result<shell::gtk::RgbaImage> decode_png(std::span<const unsigned char> png);

// The embedded tray image, decoded.
shell::core::Result<shell::gtk::RgbaImage> tray_image();

}  // namespace quvo::app

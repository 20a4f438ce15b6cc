// Decoding the embedded PNG to RGBA with libpng's simplified reader, whatever its stored format.
#include "src/app/desktop/tray_image.hpp"

#include <png.h>

#include <cstring>
#include <string>

extern "C" const unsigned char quvo_tray_icon_png_begin[];
extern "C" const unsigned char quvo_tray_icon_png_end[];

namespace quvo::app {

shell::core::Result<shell::gtk::RgbaImage> decode_png(std::span<const unsigned char> png) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
    return shell::core::fail(std::string("not a PNG image: ") + image.message);
  image.format = PNG_FORMAT_RGBA;
  shell::gtk::RgbaImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    return shell::core::fail("cannot decode the PNG image: " + message);
  }
  return out;
}

shell::core::Result<shell::gtk::RgbaImage> tray_image() {
  return decode_png({quvo_tray_icon_png_begin, quvo_tray_icon_png_end});
}

}  // namespace quvo::app

// libpng reports errors by longjmp, so everything it may jump over is plain C data, and the C++
// objects live in the frame that calls setjmp.
#include "src/platform/png_encoding.hpp"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace quvo::platform {
namespace {

struct Sink {
  std::vector<std::uint8_t>* bytes;
  char error[256];
};

void on_error(png_structp png, png_const_charp message) {
  auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
  std::strncpy(sink->error, message, sizeof sink->error - 1);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  try {
    sink->bytes->insert(sink->bytes->end(), data, data + length);
  } catch (const std::exception&) {
    png_error(png, "out of memory for the PNG bytes");
  }
}

void on_flush(png_structp) {}

// Returns after a longjmp too; the caller reads the sink's error text.
bool write_png(png_structp png, png_infop info, const RgbaImage& image) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  const std::size_t stride = std::size_t{image.width} * 4;
  for (std::uint32_t row = 0; row < image.height; ++row) {
    png_write_row(png, const_cast<png_bytep>(image.pixels.data() + row * stride));
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

shell::core::Result<std::vector<std::uint8_t>> encode_png(const RgbaImage& image) {
  if (image.pixels.size() != std::size_t{image.width} * image.height * 4)
    return shell::core::fail("the image's pixels do not match its size");
  std::vector<std::uint8_t> bytes;
  Sink sink{&bytes, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, on_error, on_warning);
  if (!png) return shell::core::fail("cannot start the PNG encoder");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return shell::core::fail("cannot start the PNG encoder");
  }
  png_set_write_fn(png, &sink, on_write, on_flush);
  const bool is_written = write_png(png, info, image);
  png_destroy_write_struct(&png, &info);
  if (!is_written) return shell::core::fail(std::string("PNG encoding failed: ") + sink.error);
  return bytes;
}

}  // namespace quvo::platform

// Reading a screenshot answer back: standard base64 of a PNG, decoded to RGBA pixels.
#pragma once

#include <gtest/gtest.h>

#include <png.h>
#include <sodium.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quvo::tests {

struct DecodedScreenshot {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;
};

inline std::optional<DecodedScreenshot> decode_screenshot(const std::string& base64) {
  EXPECT_EQ(base64.size() % 4, 0u);
  EXPECT_EQ(base64.find_first_of("\r\n"), std::string::npos);
  std::vector<unsigned char> png(base64.size());
  std::size_t length = 0;
  if (sodium_base642bin(png.data(), png.size(), base64.data(), base64.size(), nullptr, &length,
                        nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    ADD_FAILURE() << "not standard padded base64";
    return std::nullopt;
  }
  png.resize(length);
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) {
    ADD_FAILURE() << "no PNG signature";
    return std::nullopt;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    ADD_FAILURE() << image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedScreenshot decoded{image.width, image.height,
                            std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
    ADD_FAILURE() << image.message;
    return std::nullopt;
  }
  return decoded;
}

}  // namespace quvo::tests

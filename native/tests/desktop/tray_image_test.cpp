// Grey-and-alpha PNGs decode to RGBA at their size, broken bytes fail, the embedded image reads.
#include "src/app/desktop/tray_image.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quvo::app {
namespace {

// Two pixels, 8-bit grey with alpha: black opaque, then white at half alpha.
const std::vector<unsigned char> kGreyAlphaPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00,
    0x00, 0x5e, 0x2b, 0xb7, 0x01, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x60, 0xf8, 0xff, 0xbf, 0x01, 0x00, 0x05, 0x80, 0x02, 0x7f, 0xe1, 0x67,
    0xb4, 0xd2, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(TrayImage, GreyWithAlphaBecomesRgbaKeepingTheSize) {
  auto image = decode_png(kGreyAlphaPng);
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->rgba, (std::vector<unsigned char>{0, 0, 0, 255, 255, 255, 255, 128}));
}

TEST(TrayImage, BrokenBytesAreAnError) {
  auto truncated = kGreyAlphaPng;
  truncated.resize(40);
  EXPECT_FALSE(decode_png(truncated));
  EXPECT_FALSE(decode_png(std::vector<unsigned char>{'n', 'o', 't', ' ', 'p', 'n', 'g'}));
}

TEST(TrayImage, TheEmbeddedImageDecodes) {
  auto image = tray_image();
  ASSERT_TRUE(image) << image.error();
  EXPECT_EQ(image->width, 77);
  EXPECT_EQ(image->height, 70);
  EXPECT_EQ(image->rgba.size(), 77u * 70u * 4u);
}

}  // namespace
}  // namespace quvo::app

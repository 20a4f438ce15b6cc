// The screenshot command over a fake display: answer sizes, the encoding, and the failures.
#include "src/app/connectors/screenshot.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/connectors/decoded_screenshot.hpp"

namespace quvo::app {
namespace {

// Follows a screenshot from the display list to the encoded answer, and tests the size arithmetic
// separately through screenshot_size. FakeDisplays takes the platform's place: capture_screen asks
// it for the displays, captures one and answers base64 PNG text, which decode_screenshot turns
// back into pixels. A test sets the fake's public fields before the call and may read captured
// after it.
struct SizeCase {
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t answered_width;
  std::uint32_t answered_height;
};

class ScreenshotSize : public testing::TestWithParam<SizeCase> {};

TEST_P(ScreenshotSize, FitsWideCapturesIntoTheMaximumWidth) {
  const auto& c = GetParam();
  EXPECT_EQ(screenshot_size(c.width, c.height),
            std::make_pair(c.answered_width, c.answered_height));
}

// For 3456x2234, a width of 1280 gives a height of 827.4, cut to 827; fitting the picture into
// that box gives 827 * 3456 / 2234 = 1279.4, so the width becomes 1279. Captures up to 1280 wide
// keep their size, however tall they are.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScreenshotSize,
    testing::Values(SizeCase{2880, 1800, 1280, 800}, SizeCase{3456, 2234, 1279, 827},
                    SizeCase{1920, 1080, 1280, 720}, SizeCase{1280, 800, 1280, 800},
                    SizeCase{1279, 827, 1279, 827}, SizeCase{1080, 1920, 1080, 1920},
                    SizeCase{5120, 4, 1280, 1},
                    // The box height rounds down to 0; both sides stay at least 1.
                    SizeCase{1281, 1, 1, 1}));

// A display list and images a test sets; records which display it captured.
class FakeDisplays : public platform::DisplayCapture {
 public:
  shell::core::Result<std::vector<platform::DisplayId>> active_displays() override {
    if (list_error) return shell::core::fail(*list_error);
    return displays;
  }
  shell::core::Result<platform::RgbaImage> capture(platform::DisplayId display) override {
    // Recorded before the error check, so a capture that fails is listed too.
    captured.push_back(display);
    if (capture_error) return shell::core::fail(*capture_error);
    return image;
  }

  // The first id is not the lowest, so a test can tell list order from numeric order.
  std::vector<platform::DisplayId> displays = {7, 3};
  std::optional<std::string> list_error;
  std::optional<std::string> capture_error;
  platform::RgbaImage image;
  std::vector<platform::DisplayId> captured;
};

platform::RgbaImage solid(std::uint32_t width, std::uint32_t height) {
  platform::RgbaImage image{width, height, {}};
  // Widening width first makes the product a size_t instead of a 32-bit value that could wrap.
  for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
    image.pixels.insert(image.pixels.end(), {200, 100, 50, 255});
  }
  return image;
}

TEST(CaptureScreen, AnswersTheMainDisplayScaledAsBase64Png) {
  FakeDisplays displays;
  displays.image = solid(2880, 1800);
  auto answer = capture_screen(displays);
  ASSERT_TRUE(answer.ok()) << answer.error();
  // One capture, of the first display listed; display 3 is left alone.
  EXPECT_EQ(displays.captured, std::vector<platform::DisplayId>{7});
  auto decoded = tests::decode_screenshot(*answer);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 1280u);
  EXPECT_EQ(decoded->height, 800u);
  // A flat picture stays flat through the triangle filter.
  const std::vector<std::uint8_t> pixel(decoded->rgba.begin() + 4 * 640 * 401,
                                        decoded->rgba.begin() + 4 * 640 * 401 + 4);
  // The offset is pixel 640 * 401 = 256640, which is column 640 of row 200 in a picture 1280 wide,
  // well away from the edges.
  EXPECT_EQ(pixel, (std::vector<std::uint8_t>{200, 100, 50, 255}));
}

TEST(CaptureScreen, KeepsANarrowCaptureAsItIs) {
  FakeDisplays displays;
  displays.image = solid(3, 2);
  // Makes the first pixel differ from the rest, so a flipped or reordered picture would fail the
  // comparison below.
  displays.image.pixels[0] = 7;
  auto answer = capture_screen(displays);
  ASSERT_TRUE(answer.ok()) << answer.error();
  auto decoded = tests::decode_screenshot(*answer);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 3u);
  EXPECT_EQ(decoded->height, 2u);
  EXPECT_EQ(decoded->rgba, displays.image.pixels);
}

TEST(CaptureScreen, FailsWithTheTextOfWhatWentWrong) {
  FakeDisplays none;
  // An empty list is a successful answer from the fake, so capture_screen itself has to turn it
  // into an error before capturing.
  none.displays.clear();
  EXPECT_EQ(capture_screen(none).error(), "no display found");
  EXPECT_TRUE(none.captured.empty());

  FakeDisplays unlisted;
  unlisted.list_error = "cannot open the X display :9";
  EXPECT_EQ(capture_screen(unlisted).error(), "cannot open the X display :9");

  FakeDisplays uncaptured;
  uncaptured.capture_error = "cannot read the image of the display";
  EXPECT_EQ(capture_screen(uncaptured).error(), "cannot read the image of the display");

  FakeDisplays broken;
  broken.image = solid(4, 4);
  // A 4x4 picture needs 64 bytes and only 3 remain. The capture succeeds, so the error arises
  // after it.
  broken.image.pixels.resize(3);
  EXPECT_EQ(capture_screen(broken).error(), "the image's pixels do not match its size");
}

}  // namespace
}  // namespace quvo::app

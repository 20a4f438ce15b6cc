// The screenshot of a real X server's screen: a server of the size under test is started for it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "src/app/connectors/screenshot.hpp"
#include "tests/connectors/decoded_screenshot.hpp"
#include "tests/fakes/private_desktop.hpp"

namespace quvo::app {
namespace {

// Fills the root window of the screen DISPLAY names with one colour.
void paint_root(unsigned long rgb) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, rgb);
  XClearWindow(display, root);
  XSync(display, False);
  XCloseDisplay(display);
}

struct ScreenCase {
  int width;
  int height;
  std::uint32_t answered_width;
  std::uint32_t answered_height;
};

class ScreenshotOfX11 : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenshotOfX11, AnswersThePngOfTheScreenAtMostMaxWidthWide) {
  // A screen of the size under test, named by DISPLAY while it lives.
  auto screen = tests::PrivateDesktop::start(
      {.has_bus = false, .width = GetParam().width, .height = GetParam().height});
  ASSERT_TRUE(screen) << screen.error();
  paint_root(0x3366CC);
  auto displays = platform::make_display_capture();
  auto listed = displays->active_displays();
  ASSERT_TRUE(listed.ok()) << listed.error();
  EXPECT_EQ(listed->size(), 1u);
  auto answer = capture_screen(*displays);
  ASSERT_TRUE(answer.ok()) << answer.error();
  auto decoded = tests::decode_screenshot(*answer);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, GetParam().answered_width);
  EXPECT_EQ(decoded->height, GetParam().answered_height);
  const std::size_t middle =
      (std::size_t{decoded->height} / 2 * decoded->width + decoded->width / 2) * 4;
  EXPECT_EQ(
      std::vector<std::uint8_t>(decoded->rgba.begin() + middle, decoded->rgba.begin() + middle + 4),
      (std::vector<std::uint8_t>{0x33, 0x66, 0xCC, 0xFF}));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotOfX11,
                         testing::Values(ScreenCase{1920, 1080, 1280, 720},
                                         ScreenCase{1279, 827, 1279, 827}));

TEST(ScreenshotOfX11Failure, NamesTheDisplayThatCannotBeOpened) {
  const char* previous = std::getenv("DISPLAY");
  const std::string saved = previous ? previous : "";
  ::setenv("DISPLAY", ":999", 1);
  auto answer = capture_screen(*platform::make_display_capture());
  ::setenv("DISPLAY", saved.c_str(), 1);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "cannot open the X display :999");
}

}  // namespace
}  // namespace quvo::app

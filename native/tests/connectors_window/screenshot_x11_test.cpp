// The screenshot of a real X server's screen: a server of the size under test is started for it.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <csignal>
#include <string>

#include "shell/runtime/child.hpp"
#include "src/lib/screenshot.hpp"
#include "tests/connectors/decoded_screenshot.hpp"

namespace quvo::app {
namespace {

// An Xvfb with one screen of the given size, named by DISPLAY while it lives. It keeps its state
// when a client leaves, so what one connection paints another can capture.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return;
    auto started = shell::runtime::Child::start(
        {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
         std::to_string(width) + "x" + std::to_string(height) + "x24"},
        {}, {-1, pipe_ends[1], -1});
    ::close(pipe_ends[1]);
    if (started) server_.emplace(std::move(*started));
    std::string number;
    char c = 0;
    while (::read(pipe_ends[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    ::close(pipe_ends[0]);
    if (number.empty()) return;
    const char* previous = std::getenv("DISPLAY");
    previous_ = previous ? previous : "";
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    is_ready_ = true;
  }
  ~VirtualScreen() {
    if (is_ready_) ::setenv("DISPLAY", previous_.c_str(), 1);
    if (server_) {
      (void)server_->kill(SIGTERM);
      (void)server_->wait();
    }
  }

  bool is_ready() const { return is_ready_; }

 private:
  std::optional<shell::runtime::Child> server_;
  std::string previous_;
  bool is_ready_ = false;
};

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
  VirtualScreen screen(GetParam().width, GetParam().height);
  ASSERT_TRUE(screen.is_ready()) << "Xvfb did not start";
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

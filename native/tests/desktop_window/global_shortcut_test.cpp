// Alt+Space through the X server: pressed keys reach the handler, and a combination another
// client holds cannot be registered, which the program's start-up goes on without.
#include "shell/gtk/global_shortcut.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "shell/runtime/process.hpp"
#include "tests/desktop_window/foreign_grab.hpp"
#include "tests/desktop_window/main_loop.hpp"

namespace quvo::shell::gtk {
namespace {

class GlobalShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }
};

TEST_F(GlobalShortcutTest, AltSpaceReachesTheHandlerOncePerPress) {
  auto shortcuts = make_global_shortcuts();
  // Every state is collected, not just a flag, so that a repeated press or an added release would
  // show up in the comparison.
  std::vector<ShortcutState> seen;
  auto registered =
      shortcuts->register_shortcut("Alt+Space", [&](ShortcutState s) { seen.push_back(s); });
  ASSERT_TRUE(registered) << registered.error();

  // xdotool sends both the press and the release and has ended before the loop turns, so the
  // events are already waiting for the handler.
  auto pressed = runtime::run({"xdotool", "key", "alt+space"}, {}, std::chrono::seconds(10));
  ASSERT_TRUE(pressed && pressed->status.is_success());
  EXPECT_TRUE(tests::turn_main_loop_until([&] { return !seen.empty(); }));
  // The wait above stops at the first event; this extra time lets a second one arrive, so that
  // exactly one Pressed is proved.
  tests::turn_main_loop_for(std::chrono::milliseconds(300));
  EXPECT_EQ(seen, std::vector<ShortcutState>{ShortcutState::Pressed});
}

TEST_F(GlobalShortcutTest, ACombinationAnotherClientHoldsFailsNamingIt) {
  // The grab lasts as long as this object, so it has to stay in scope during the registration
  // below.
  tests::ForeignGrab grab;
  ASSERT_TRUE(grab.holds());
  auto registered = make_global_shortcuts()->register_shortcut("Alt+Space", [](ShortcutState) {});
  ASSERT_FALSE(registered);
  EXPECT_NE(registered.error().find("Alt+Space"), std::string::npos) << registered.error();
}

TEST(StartUp, GoesOnWhenAnotherClientHoldsAltSpace) {
  tests::ForeignGrab grab;
  ASSERT_TRUE(grab.holds());
  // A home folder named after the process id keeps the started program's data apart from the
  // user's and from other test processes.
  auto home = std::filesystem::temp_directory_path() / ("quvo-home-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  runtime::SpawnOptions options;
  options.environment = {{"HOME", home.string()}, {"XDG_DATA_HOME", (home / "data").string()}};
  // Still running at the limit, where it once ended at once with status 101.
  auto ran = runtime::run({QUVO_APP_BINARY}, options, std::chrono::seconds(5));
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the
  // folder behind.
  std::filesystem::remove_all(home);
  // run answers an error when the time limit passes, so here a result is the failure: the program
  // ended on its own within five seconds.
  ASSERT_FALSE(ran) << "the app ended with " << ran->status.code << ": " << ran->stderr_text;
  // The text tells the expected timeout from other errors, such as a program that could not be
  // started.
  EXPECT_NE(ran.error().find("did not finish within"), std::string::npos) << ran.error();
}

}  // namespace
}  // namespace quvo::shell::gtk

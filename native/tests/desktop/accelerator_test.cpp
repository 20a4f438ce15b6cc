// Shortcut texts in the toolkit's syntax, refusals that name the shortcut, every menu key writable.
#include "shell/gtk/accelerator.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "src/app/desktop/menus.hpp"

namespace quvo::shell::gtk {
namespace {

// Turns shortcut texts into accelerator strings with to_accelerator and compares them with the
// expected toolkit syntax. Further tests cover texts it must refuse and the shortcuts the app's
// own menu bar uses.
struct ShortcutRow {
  const char* shortcut;
  const char* accelerator;
};

class AcceleratorTest : public ::testing::TestWithParam<ShortcutRow> {};

TEST_P(AcceleratorTest, WritesTheToolkitSyntax) {
  auto accelerator = to_accelerator(GetParam().shortcut);
  ASSERT_TRUE(accelerator) << accelerator.error();
  EXPECT_EQ(*accelerator, GetParam().accelerator);
}

// Modifier names are read in any case, a repeated modifier is written once, and letters and Space
// come out in lower case.
INSTANTIATE_TEST_SUITE_P(Shortcuts, AcceleratorTest,
                         ::testing::Values(ShortcutRow{"CmdOrCtrl+1", "<Primary>1"},
                                           ShortcutRow{"CmdOrCtrl+Shift+A", "<Primary><Shift>a"},
                                           ShortcutRow{"Alt+Space", "<Alt>space"},
                                           ShortcutRow{"ctrl+alt+space", "<Control><Alt>space"},
                                           ShortcutRow{"Option+Command+H", "<Alt><Super>h"},
                                           ShortcutRow{"Shift+Shift+Z", "<Shift>z"},
                                           ShortcutRow{"Q", "q"}));

TEST(Accelerator, RefusesWhatItCannotWriteAndNamesTheShortcut) {
  // In order: no text, no key after the plus, an unknown modifier, an unsupported key, and
  // something after the key.
  for (const char* shortcut : {"", "CmdOrCtrl+", "Hyper+A", "CmdOrCtrl+F13", "Alt+Space+X"}) {
    auto accelerator = to_accelerator(shortcut);
    ASSERT_FALSE(accelerator) << shortcut;
    EXPECT_NE(accelerator.error().find(std::string("shortcut ") + shortcut), std::string::npos)
        << accelerator.error();
  }
}

TEST(Accelerator, EveryShortcutOfTheMenuBarCanBeWritten) {
  for (const auto& submenu : app::app_menu_bar()) {
    for (const auto& entry : submenu.entries) {
      const auto* item = std::get_if<MenuItem>(&entry);
      // Entries that aren't a MenuItem give a null pointer here, and items without a shortcut have
      // an empty text that to_accelerator would refuse.
      if (!item || item->accelerator.empty()) continue;
      EXPECT_TRUE(to_accelerator(item->accelerator)) << item->accelerator;
    }
  }
}

}  // namespace
}  // namespace quvo::shell::gtk

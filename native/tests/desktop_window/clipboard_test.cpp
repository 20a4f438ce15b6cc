// Reading the clipboard's text while another X client (xclip) or this process owns it.
#include "shell/gtk/clipboard.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "shell/runtime/child.hpp"
#include "tests/desktop_window/main_loop.hpp"

namespace quvo::shell::gtk {
namespace {

// Asks for the text and turns the main loop until the answer has come.
std::optional<std::string> read_text() {
  bool done = false;
  std::optional<std::string> text;
  request_clipboard_text([&](std::optional<std::string> answer) {
    text = std::move(answer);
    done = true;
  });
  tests::turn_main_loop_until([&] { return done; });
  return text;
}

// Whether the clipboard's current owner offers `type`.
bool clipboard_offers(const char* type) {
  bool done = false;
  bool offered = false;
  GdkAtom wanted = gdk_atom_intern(type, FALSE);
  struct Wait {
    bool* done;
    bool* offered;
    GdkAtom wanted;
  } wait{&done, &offered, wanted};
  gtk_clipboard_request_targets(
      gtk_clipboard_get(GDK_SELECTION_CLIPBOARD),
      [](GtkClipboard*, GdkAtom* atoms, gint count, gpointer data) {
        auto* w = static_cast<Wait*>(data);
        for (gint i = 0; i < count; ++i) {
          if (atoms[i] == w->wanted) *w->offered = true;
        }
        *w->done = true;
      },
      &wait);
  tests::turn_main_loop_until([&] { return done; });
  return offered;
}

// Puts a file on the clipboard with xclip, which stays behind to serve it. xclip's first process
// may end before the one it leaves behind owns the selection, so this waits until the clipboard
// offers the new type; otherwise the previous owner could still answer.
void copy_with_xclip(const std::filesystem::path& file, const char* type) {
  int quiet = ::open("/dev/null", O_RDWR);
  auto child =
      runtime::Child::start({"xclip", "-selection", "clipboard", "-t", type, "-i", file.string()},
                            {}, {quiet, quiet, quiet});
  ::close(quiet);
  ASSERT_TRUE(child) << child.error();
  ASSERT_TRUE(child->wait());
  ASSERT_TRUE(tests::turn_main_loop_until([&] { return clipboard_offers(type); }))
      << "the clipboard never offered " << type;
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }
};

TEST_F(ClipboardTest, ReadsTheTextAnotherClientCopied) {
  auto file = std::filesystem::temp_directory_path() / ("clip-" + std::to_string(::getpid()));
  std::string copied = "copied by xclip: caf\xC3\xA9\nsecond line";
  std::ofstream(file) << copied;
  copy_with_xclip(file, "UTF8_STRING");
  std::filesystem::remove(file);
  EXPECT_EQ(read_text(), copied);
}

TEST_F(ClipboardTest, AnImageOnlyIsNoText) {
  copy_with_xclip(QUVO_TRAY_IMAGE, "image/png");
  EXPECT_EQ(read_text(), std::nullopt);
}

TEST_F(ClipboardTest, ReadsTextThisProcessCopied) {
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "from ourselves", -1);
  EXPECT_EQ(read_text(), "from ourselves");
}

}  // namespace
}  // namespace quvo::shell::gtk

// The desktop's open dialog under a real display: what it offers and what it hands back.
#include "shell/gtk/file_dialog.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <fstream>
#include <optional>

namespace quvo::shell::gtk {
namespace {

namespace fs = std::filesystem;

// Drives the real GTK chooser from inside the test, with no user at the screen. The fixture makes
// a folder with one file and a parent window; show opens the dialog, select picks a file in it and
// respond presses a button. GTK works only while its main loop turns, so each of these steps runs
// pending events until its condition holds or ten seconds pass. The answer arrives in picked_
// through the callback given to show_open_dialog.
class OpenDialogTest : public testing::Test {
 protected:
  // Unlike gtk_init, gtk_init_check returns false when no display can be opened instead of ending
  // the process, so the suite reports a failure.
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  OpenDialogTest() {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/quvo-dialog-XXXXXX";
    dir_ = mkdtemp(pattern);
    std::ofstream(dir_ / "notes.txt") << "notes";
    parent_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(parent_);
  }
  ~OpenDialogTest() override {
    gtk_widget_destroy(parent_);
    fs::remove_all(dir_);
  }

  // Shows the dialog and runs the main loop until the chooser's window is up.
  GtkFileChooser* show(const OpenDialogRequest& request) {
    // The callback keeps a pointer to the fixture, so it must run while the test is still alive.
    show_open_dialog(request, [this](std::vector<fs::path> files) { picked_ = std::move(files); });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      while (gtk_events_pending()) gtk_main_iteration();
      GList* windows = gtk_window_list_toplevels();
      GtkFileChooser* found = nullptr;
      for (GList* item = windows; item; item = item->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) &&
            gtk_widget_get_visible(GTK_WIDGET(item->data)))
          found = GTK_FILE_CHOOSER(item->data);
      // Frees only the list. The widgets in it belong to GTK, so the chooser found stays valid.
      g_list_free(windows);
      if (found) return found;
      g_usleep(10'000);
    }
    ADD_FAILURE() << "the open dialog never showed";
    return nullptr;
  }

  // The chooser loads the folder before the file is selected in it, and only then accepts.
  bool select(GtkFileChooser* chooser, const fs::path& file) {
    if (!gtk_file_chooser_set_filename(chooser, file.c_str())) return false;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      while (gtk_events_pending()) gtk_main_iteration();
      // Gives a newly allocated string, or null while nothing is selected yet; g_free accepts
      // both.
      gchar* selected = gtk_file_chooser_get_filename(chooser);
      bool is_selected = selected && file == selected;
      g_free(selected);
      if (is_selected) return true;
      g_usleep(10'000);
    }
    return false;
  }

  void respond(GtkFileChooser* chooser, int response) {
    gtk_dialog_response(GTK_DIALOG(chooser), response);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // If the callback never comes, the loop gives up and picked_ stays unset, which the tests then
    // assert on.
    while (!picked_ && std::chrono::steady_clock::now() < end) {
      while (gtk_events_pending()) gtk_main_iteration();
      g_usleep(10'000);
    }
  }

  fs::path dir_;
  GtkWidget* parent_ = nullptr;
  // Unset means no answer yet, while an empty list means the dialog was cancelled. A plain vector
  // could not tell the two apart.
  std::optional<std::vector<fs::path>> picked_;
};

TEST_F(OpenDialogTest, OffersTheFilterOverTheWindowAndHandsBackThePickedFile) {
  GtkFileChooser* chooser = show({"", false, {{"Text", {"txt", "md"}}}});
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(chooser)), GTK_WINDOW(parent_));
  EXPECT_FALSE(gtk_file_chooser_get_select_multiple(chooser));
  GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
  ASSERT_NE(filter, nullptr);
  EXPECT_STREQ(gtk_file_filter_get_name(filter), "Text");

  ASSERT_TRUE(select(chooser, dir_ / "notes.txt"));
  respond(chooser, GTK_RESPONSE_ACCEPT);
  ASSERT_TRUE(picked_.has_value());
  EXPECT_EQ(*picked_, std::vector<fs::path>{dir_ / "notes.txt"});
}

// Also covers the title and multiple selection, which the test above leaves at empty and off.
TEST_F(OpenDialogTest, CancellingHandsBackNothing) {
  GtkFileChooser* chooser = show({"Attach", true, {}});
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(gtk_file_chooser_get_select_multiple(chooser));
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(chooser)), "Attach");
  respond(chooser, GTK_RESPONSE_CANCEL);
  ASSERT_TRUE(picked_.has_value());
  EXPECT_TRUE(picked_->empty());
}

struct FilterCase {
  const char* name;
  bool is_shown;
};

class TextFilter : public testing::TestWithParam<FilterCase> {};

// The patterns go through GTK's own matcher, in any letter case.
TEST_P(TextFilter, MatchesTheExtensionsOnly) {
  GtkFileFilter* filter = gtk_file_filter_new();
  // A new filter has a floating reference. Sinking it makes the test the owner, so the unref at
  // the end frees it.
  g_object_ref_sink(filter);
  for (const char* extension : {"txt", "md", "json"})
    gtk_file_filter_add_pattern(filter, extension_pattern(extension).c_str());
  GtkFileFilterInfo info{};
  // Tells GTK which fields of the struct are filled in; patterns are matched against the display
  // name.
  info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
  info.display_name = GetParam().name;
  EXPECT_EQ(static_cast<bool>(gtk_file_filter_filter(filter, &info)), GetParam().is_shown)
      << GetParam().name;
  g_object_unref(filter);
}

// The extension must come last and follow a dot: "Read.Me.Md" passes on its final part, while
// "txt" has no dot and "notes.txt.png" ends in something else.
INSTANTIATE_TEST_SUITE_P(Names, TextFilter,
                         testing::Values(FilterCase{"notes.txt", true},
                                         FilterCase{"NOTES.TXT", true},
                                         FilterCase{"Read.Me.Md", true},
                                         FilterCase{"data.json", true},
                                         FilterCase{"photo.png", false}, FilterCase{"txt", false},
                                         FilterCase{"notes.txt.png", false}));

}  // namespace
}  // namespace quvo::shell::gtk

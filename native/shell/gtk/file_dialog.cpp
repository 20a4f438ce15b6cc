// The open dialog over GtkFileChooserNative, so a desktop portal is used where there is one.
#include "shell/gtk/file_dialog.hpp"

#include "shell/gtk/glib_ownership.hpp"

#include <gtk/gtk.h>

#include <cctype>
#include <memory>

namespace quvo::shell::gtk {
namespace {

struct PendingDialog {
  Owned<GtkFileChooserNative> chooser;
  PickedFiles done;
};

// The window the dialog belongs to: the focused one, else any that shows.
GtkWindow* application_window() {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* chosen = nullptr;
  for (GList* item = windows; item; item = item->next) {
    auto* window = GTK_WINDOW(item->data);
    if (gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL) continue;
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    if (!chosen || gtk_window_is_active(window)) chosen = window;
  }
  g_list_free(windows);
  return chosen;
}

void on_response(GtkNativeDialog*, gint response, gpointer data) {
  std::unique_ptr<PendingDialog> pending(static_cast<PendingDialog*>(data));
  std::vector<std::filesystem::path> files;
  if (response == GTK_RESPONSE_ACCEPT) {
    // Only files with a local path can be read later; others (remote locations) are left out.
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(pending->chooser.get()));
    for (GSList* item = names; item; item = item->next) {
      OwnedChars name(static_cast<gchar*>(item->data));
      files.emplace_back(name.get());
    }
    g_slist_free(names);
  }
  pending->chooser.reset();
  pending->done(std::move(files));
}

}  // namespace

std::string extension_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (char c : extension) {
    auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(byte));
      pattern += static_cast<char>(std::toupper(byte));
      pattern += ']';
    } else {
      pattern += c;
    }
  }
  return pattern;
}

void show_open_dialog(const OpenDialogRequest& request, PickedFiles done) {
  auto pending = std::make_unique<PendingDialog>();
  pending->done = std::move(done);
  pending->chooser.reset(gtk_file_chooser_native_new(
      request.title.empty() ? nullptr : request.title.c_str(), application_window(),
      GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr));
  auto* chooser = GTK_FILE_CHOOSER(pending->chooser.get());
  gtk_file_chooser_set_select_multiple(chooser, request.multiple);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  for (const auto& filter : request.filters) {
    GtkFileFilter* made = gtk_file_filter_new();
    gtk_file_filter_set_name(made, filter.name.c_str());
    for (const auto& extension : filter.extensions)
      gtk_file_filter_add_pattern(made, extension_pattern(extension).c_str());
    gtk_file_chooser_add_filter(chooser, made);  // the chooser takes the floating reference
  }
  auto* dialog = GTK_NATIVE_DIALOG(pending->chooser.get());
  gtk_native_dialog_set_modal(dialog, TRUE);
  // The response handler owns the pending dialog from here on.
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending.release());
  gtk_native_dialog_show(dialog);
}

}  // namespace quvo::shell::gtk

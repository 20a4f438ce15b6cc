// Asking the toolkit for the clipboard's text; the answer comes back later on the main loop.
#include "shell/gtk/clipboard.hpp"

#include <gtk/gtk.h>

#include <memory>

namespace quvo::shell::gtk {
namespace {

using Done = std::function<void(std::optional<std::string>)>;

void on_text(GtkClipboard*, const gchar* text, gpointer data) {
  std::unique_ptr<Done> done(static_cast<Done*>(data));
  (*done)(text ? std::optional<std::string>(text) : std::nullopt);
}

}  // namespace

void request_clipboard_text(std::function<void(std::optional<std::string>)> done) {
  GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
  if (!clipboard) {
    done(std::nullopt);
    return;
  }
  gtk_clipboard_request_text(clipboard, on_text, new Done(std::move(done)));
}

}  // namespace quvo::shell::gtk

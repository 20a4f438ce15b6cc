// The toolkit objects behind a main window, for the adapters of this layer only. Main thread only.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/gtk/webview/main_window.hpp"

namespace quvo::shell::gtk {

struct MainWindow::Widgets {
  GtkWindow* window;
  WebKitWebView* view;
};

}  // namespace quvo::shell::gtk

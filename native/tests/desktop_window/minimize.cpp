// Unmapping the window from a second X connection, as a window manager would on minimize.
#include "tests/desktop_window/minimize.hpp"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace quvo::tests {

bool minimize_from_outside(GtkWidget* toplevel) {
  GdkWindow* shown = gtk_widget_get_window(toplevel);
  if (!shown || !GDK_IS_X11_WINDOW(shown)) return false;
  Display* other = XOpenDisplay(nullptr);
  if (!other) return false;
  XUnmapWindow(other, gdk_x11_window_get_xid(shown));
  XSync(other, False);
  XCloseDisplay(other);
  return true;
}

}  // namespace quvo::tests

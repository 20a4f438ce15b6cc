// Minimizing as a window manager does it, for a desktop that runs none: the window is unmapped by
// another X client, which the toolkit reads as iconified.
#pragma once

#include <gtk/gtk.h>

namespace quvo::tests {

// Whether the unmap request reached the X server.
bool minimize_from_outside(GtkWidget* toplevel);

}  // namespace quvo::tests

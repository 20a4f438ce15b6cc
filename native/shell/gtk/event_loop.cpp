// Forcing the X11 backend and fitting software OpenGL before start-up, and running until the
// application's exit code is set.
#include "shell/gtk/event_loop.hpp"

#include "shell/gtk/glib_ownership.hpp"
#include "shell/gtk/webview/gpu_drawing.hpp"

#include <gtk/gtk.h>

#include <memory>

#include "shell/core/app.hpp"

namespace quvo::shell::gtk {
namespace {

gboolean run_ready(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void free_ready(gpointer data) {
  delete static_cast<std::function<void()>*>(data);
}

// Replies are written to the session bus by a worker thread; the tray's Quit is itself a call whose
// answer is still queued when the loop ends, and leaving without a flush drops it.
void flush_session_bus() {
  Owned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (!bus) return;
  g_dbus_connection_flush_sync(bus.get(), nullptr, nullptr);
}

}  // namespace

bool initialize() {
  // The global shortcut, the active-window and screen readers speak X11; on a Wayland desktop the
  // window goes through XWayland unless the user chose a backend.
  g_setenv("GDK_BACKEND", "x11", FALSE);
  limit_software_rasteriser_threads();
  return gtk_init_check(nullptr, nullptr);
}

int run_event_loop(core::App& app, std::function<void()> on_ready) {
  int exit_code = 0;
  bool quitting = false;
  app.set_exit([&exit_code, &quitting](int code) {
    exit_code = code;
    if (!quitting) {
      quitting = true;
      gtk_main_quit();
    }
  });
  auto ready = std::make_unique<std::function<void()>>(std::move(on_ready));
  g_idle_add_full(G_PRIORITY_HIGH, run_ready, ready.release(), free_ready);
  gtk_main();
  flush_session_bus();
  return exit_code;
}

}  // namespace quvo::shell::gtk

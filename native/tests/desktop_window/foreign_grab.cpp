// Grabbing Alt+Space on a connection of its own; BadAccess means someone else already holds it.
#include "tests/desktop_window/foreign_grab.hpp"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace quvo::tests {

struct ForeignGrab::Connection {
  Display* display = nullptr;
  int keycode = 0;
  bool holds = false;
};

namespace {

// Xlib's error handler is process-wide and takes no user data, so the refusal is passed through
// this flag, cleared before each grab.
bool grab_refused = false;

int note_refusal(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) grab_refused = true;
  return 0;
}

}  // namespace

ForeignGrab::ForeignGrab() : connection_(std::make_unique<Connection>()) {
  connection_->display = XOpenDisplay(nullptr);
  // Without a display holds() stays false, and the destructor has nothing to release.
  if (!connection_->display) return;
  Display* display = connection_->display;
  connection_->keycode = XKeysymToKeycode(display, XK_space);
  grab_refused = false;
  // Xlib's default handler ends the process on a BadAccess error, so it is replaced during the
  // grab.
  auto* earlier = XSetErrorHandler(note_refusal);
  XGrabKey(display, connection_->keycode, Mod1Mask, DefaultRootWindow(display), True, GrabModeAsync,
           GrabModeAsync);
  // XGrabKey only queues its request. The round trip brings any refusal in while note_refusal is
  // still installed and before the flag is read.
  XSync(display, False);
  XSetErrorHandler(earlier);
  connection_->holds = !grab_refused;
}

ForeignGrab::~ForeignGrab() {
  Display* display = connection_->display;
  if (!display) return;
  XUngrabKey(display, connection_->keycode, Mod1Mask, DefaultRootWindow(display));
  XCloseDisplay(display);
}

bool ForeignGrab::holds() const {
  return connection_->holds;
}

}  // namespace quvo::tests

// Each request counts and changes the told visibility; a visibility failure can be switched on.
#include "tests/fakes/core/fake_window.hpp"

namespace quvo::tests {

shell::core::Result<void> FakeWindow::show() {
  ++shows;
  visible = true;
  return {};
}

shell::core::Result<void> FakeWindow::hide() {
  ++hides;
  visible = false;
  return {};
}

shell::core::Result<void> FakeWindow::set_focus() {
  ++focuses;
  return {};
}

shell::core::Result<void> FakeWindow::maximize() {
  ++maximizes;
  return {};
}

shell::core::Result<bool> FakeWindow::is_visible() {
  if (visibility_fails) return shell::core::fail("the window system did not answer");
  return visible;
}

}  // namespace quvo::tests

// What the native side may do with a window. Implemented by gtk/; faked in tests. Main thread only.
#pragma once

#include "shell/core/result.hpp"

namespace quvo::shell::core {

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  virtual Result<void> show() = 0;
  virtual Result<void> hide() = 0;
  virtual Result<void> set_focus() = 0;
  virtual Result<void> maximize() = 0;
  // False while the window is hidden or minimized: either way the user cannot see it.
  virtual Result<bool> is_visible() = 0;
  // Gives the web view keyboard focus, so key presses reach the page without a click.
  virtual void activate_keyboard() = 0;
  // Starts moving the window with the pointer, as a title bar drag would.
  virtual Result<void> start_dragging() = 0;
};

}  // namespace quvo::shell::core

// A window for tests: counts what the native side asked of it and answers visibility as told.
#pragma once

#include "shell/core/window_port.hpp"

namespace quvo::tests {

class FakeWindow : public shell::core::WindowPort {
 public:
  bool visible = true;
  bool visibility_fails = false;  // is_visible answers an error
  int shows = 0;
  int hides = 0;
  int focuses = 0;
  int maximizes = 0;
  int keyboard_activations = 0;

  shell::core::Result<void> show() override;
  shell::core::Result<void> hide() override;
  shell::core::Result<void> set_focus() override;
  shell::core::Result<void> maximize() override;
  shell::core::Result<bool> is_visible() override;
  void activate_keyboard() override { ++keyboard_activations; }
  shell::core::Result<void> start_dragging() override { return {}; }

  // Shown, focused and given the keyboard exactly once, the sequence that presents a window.
  bool was_presented_once() const {
    return shows == 1 && focuses == 1 && keyboard_activations == 1;
  }
  bool was_touched() const {
    return shows + hides + focuses + maximizes + keyboard_activations > 0;
  }
};

}  // namespace quvo::tests

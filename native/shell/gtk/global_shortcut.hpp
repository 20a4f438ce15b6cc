// System-wide keyboard shortcuts, reported while another application has the focus. Main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

enum class ShortcutState { Pressed, Released };

class GlobalShortcuts {
 public:
  using Handler = std::function<void(ShortcutState)>;
  virtual ~GlobalShortcuts() = default;
  // `shortcut` is shortcut text ("Alt+Space"). Fails, naming the shortcut, when it cannot be
  // grabbed, e.g. because another application holds it.
  virtual core::Result<void> register_shortcut(std::string_view shortcut, Handler handler) = 0;
};

// Grabs keys on the X11 root window (keybinder). It reports presses only: the grab does not see
// the release.
std::shared_ptr<GlobalShortcuts> make_global_shortcuts();

}  // namespace quvo::shell::gtk

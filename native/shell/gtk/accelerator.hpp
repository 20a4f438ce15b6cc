// Shortcut texts as the application writes them ("CmdOrCtrl+Shift+A", "Alt+Space") in the
// toolkit's accelerator syntax ("<Primary><Shift>a", "<Alt>space"). Any thread.
#pragma once

#include <string>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

// Modifiers first, then one key: a letter, a digit or "Space". CmdOrCtrl is Control on this
// desktop; Cmd and Super are the Super key. The error names the shortcut.
core::Result<std::string> to_accelerator(std::string_view shortcut);

}  // namespace quvo::shell::gtk

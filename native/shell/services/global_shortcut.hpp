// The global-shortcut service: starts with no shortcut and no handler and places its
// `gtk::GlobalShortcuts` under management for the application to register its keys on. The page
// calls none of it.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

core::Plugin make_global_shortcut_plugin();

}  // namespace quvo::shell::services

// The page's hold on its own window: "plugin:window|start_dragging" moves the undecorated window
// from the page's drag areas.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

core::Plugin make_window_plugin();

}  // namespace quvo::shell::services

// The page's side of the event bus: "plugin:event|listen", "unlisten", "emit" and "emit_to".
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

core::Plugin make_event_plugin();

}  // namespace quvo::shell::services

// "messages": composing a text message in the system's messaging application, through `open`.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins::messages {

shell::core::Result<shell::core::Plugin> init();

}  // namespace quvo::device_plugins::messages

// "healthkit": health samples and their authorization. The desktop has neither: the commands
// answer an empty list and false.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins::healthkit {

shell::core::Result<shell::core::Plugin> init();

}  // namespace quvo::device_plugins::healthkit

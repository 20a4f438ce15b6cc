// "contacts": the address book and its permission. The desktop offers neither: the commands answer
// an empty list and false, and ask the system for nothing.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins::contacts {

shell::core::Result<shell::core::Plugin> init();

}  // namespace quvo::device_plugins::contacts

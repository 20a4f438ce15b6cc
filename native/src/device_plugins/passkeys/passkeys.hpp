// "passkeys": registering and signing in with passkeys. The desktop uses the web view's own
// passkey support, so the ceremonies read their options and then say they are not supported here.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins::passkeys {

shell::core::Result<shell::core::Plugin> init();

}  // namespace quvo::device_plugins::passkeys

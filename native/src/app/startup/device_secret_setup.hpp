// The setup step that registers the device secret: the keyring item of this application on this
// device (and the earlier secret's), and their fallback files in the configuration folder.
#pragma once

#include "shell/core/result.hpp"

namespace quvo::shell::core {
class AppHandle;
}

namespace quvo::app {

// A configuration folder that cannot be resolved stops start-up ("app config dir").
shell::core::Result<void> register_device_secret(shell::core::AppHandle& app);

}  // namespace quvo::app

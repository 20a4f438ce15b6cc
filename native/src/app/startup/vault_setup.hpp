// The first setup step: the secret vault, registered with its salt file and never opened here.
#pragma once

#include "shell/core/result.hpp"

namespace quvo::shell::core {
class AppHandle;
}

namespace quvo::app {

// A data folder that cannot be resolved stops start-up ("app data dir").
shell::core::Result<void> register_vault(shell::core::AppHandle& app);

}  // namespace quvo::app

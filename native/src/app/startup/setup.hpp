// The application's handlers and its setup step, run once when the event loop is ready.
#pragma once

#include "shell/core/result.hpp"

namespace quvo::shell::core {
class AppHandle;
class Builder;
}  // namespace quvo::shell::core

namespace quvo::app {

// Installs, in order, the menu handler, the setup step and the command dispatcher.
void install_handlers(shell::core::Builder& builder);

shell::core::Result<void> setup_app(shell::core::AppHandle& app);

}  // namespace quvo::app

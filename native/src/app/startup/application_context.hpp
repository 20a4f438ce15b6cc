// Assembles the application context from the configuration and permission table compiled into the
// program. Runs once, on the start-up thread that builds the context.
#pragma once

#include "shell/core/application_context.hpp"

namespace quvo::app {

shell::core::ApplicationContext build_application_context(shell::core::AssetTable assets);

}  // namespace quvo::app

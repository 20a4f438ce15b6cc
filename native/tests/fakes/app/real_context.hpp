// The application's real context (configuration, grants) over a one-file asset pack, for tests
// that call commands the way the page does.
#pragma once

#include <memory>

#include "shell/core/app.hpp"
#include "shell/core/application_context.hpp"

namespace quvo::tests {

std::shared_ptr<const shell::core::ApplicationContext> real_context();

// The context's permission table as the shell checks it.
shell::core::Permission real_permits(
    std::shared_ptr<const shell::core::ApplicationContext> context);

}  // namespace quvo::tests

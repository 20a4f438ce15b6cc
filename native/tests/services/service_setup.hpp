// How the service tests run their plugins: on the real context, in a fresh data folder, set up.
#pragma once

#include "tests/fakes/app/real_context.hpp"
#include "tests/fakes/core/windowless_app.hpp"

namespace quvo::tests {

inline WindowlessSetup service_setup() {
  return {.context = real_context(), .has_own_data_dir = true, .sets_up_plugins = true};
}

}  // namespace quvo::tests

#include "src/lib/setup.hpp"

#include "shell/core/app_handle.hpp"
#include "shell/core/builder.hpp"
#include "shell/core/window_port.hpp"
#include "src/lib/dispatcher.hpp"
#include "src/lib/vault_setup.hpp"

namespace quvo::app {

void install_handlers(shell::core::Builder& builder) {
  builder.setup(setup_app);
  builder.invoke_handler(handle_invoke);
}

shell::core::Result<void> setup_app(shell::core::AppHandle& app) {
  if (auto vault = register_vault(app); !vault) return vault;
  if (auto* window = app.window("main")) (void)window->maximize();
  return {};
}

}  // namespace quvo::app

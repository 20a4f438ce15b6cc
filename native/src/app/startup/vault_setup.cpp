// The vault's salt and files live in the data folder; without that folder start-up cannot go on.
#include "src/app/startup/vault_setup.hpp"

#include "shell/core/app_handle.hpp"
#include "shell/services/vault/vault.hpp"
#include "src/app/startup/fatal.hpp"

namespace quvo::app {

shell::core::Result<void> register_vault(shell::core::AppHandle& app) {
  auto folder = app.app_data_dir();
  if (!folder) fatal("app data dir: " + folder.error());
  return app.plugin(shell::services::make_vault_plugin(*folder / "vault.salt", *folder));
}

}  // namespace quvo::app

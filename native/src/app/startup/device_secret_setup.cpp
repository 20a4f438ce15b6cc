// The items are named by the application's identifier and this machine's id, so a keyring that
// follows the person to another computer holds each computer's secrets apart; the earlier secret's
// item has a schema of its own.
#include "src/app/startup/device_secret_setup.hpp"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "shell/core/app_handle.hpp"
#include "shell/core/app_paths.hpp"
#include "shell/core/application_context.hpp"
#include "shell/gtk/keyring.hpp"
#include "shell/services/device_secret/device_secret.hpp"
#include "src/app/startup/fatal.hpp"

namespace quvo::app {
namespace {

// Long enough for a person to answer the keyring's prompt to unlock.
constexpr std::chrono::seconds kKeyringTimeout{20};

std::string device_id() {
  std::ifstream machine_id("/etc/machine-id");
  std::string id;
  if (std::getline(machine_id, id) && !id.empty()) return id;
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) == 0 && host[0]) return host;
  return "unknown";
}

}  // namespace

shell::core::Result<void> register_device_secret(shell::core::AppHandle& app) {
  const std::string& identifier = app.context().config.identity.identifier;
  auto folder = shell::core::resolve_app_config_dir(identifier);
  if (!folder) fatal("app config dir: no home folder");
  const shell::gtk::SecretAttributes attributes{{"application", identifier},
                                                {"device", device_id()}};
  shell::services::DeviceSecretPlace current{
      shell::gtk::make_secret_service_keyring(identifier + ".LocalHistoryKey", kKeyringTimeout),
      attributes, "Quvo local history key", *folder / "local-history-key"};
  shell::services::DeviceSecretPlace earlier{
      shell::gtk::make_secret_service_keyring(identifier + ".EarlierDeviceSecret", kKeyringTimeout),
      attributes, "Quvo earlier local history key", *folder / "device-secret-earlier"};
  // The version before kept the secret an earlier one handed over as its own, here.
  shell::services::DeviceSecretPlace replaced{
      shell::gtk::make_secret_service_keyring(identifier + ".DeviceSecret", kKeyringTimeout),
      attributes, "Quvo local history key", *folder / "device-secret"};
  return app.plugin(shell::services::make_device_secret_plugin(
      {std::move(current), std::move(earlier), std::move(replaced)}));
}

}  // namespace quvo::app

// The "plugin:device-secret" service: one random secret per device and application, kept in the
// desktop's keyring; where no keyring answers, in a file only the user can read. "get" answers
// {"secret", "inKeyring"} and makes the secret on first ask; "forget" removes it from both places.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "shell/core/plugin.hpp"
#include "shell/gtk/keyring.hpp"

namespace quvo::shell::services {

struct DeviceSecretPlace {
  // The keyring item: its attributes (application and device) and the label a person sees.
  gtk::SecretAttributes attributes;
  std::string label;
  // The file used while no keyring answers; it belongs in the configuration folder.
  std::filesystem::path fallback_file;
};

core::Plugin make_device_secret_plugin(DeviceSecretPlace place,
                                       std::shared_ptr<gtk::Keyring> keyring);

}  // namespace quvo::shell::services

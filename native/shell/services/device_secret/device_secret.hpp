// The "plugin:device-secret" service: one random secret per device and application, kept in the
// desktop's keyring; where no keyring answers, in a file only the user can read. Beside it, an
// "earlier" slot for a secret an earlier version kept elsewhere, kept only until nothing sealed
// under it remains. "get" answers {"secret", "inKeyring", "earlier"?} and makes the secret on first
// ask; "forget_earlier" removes the earlier slot; "forget" removes both slots from both places.
// A secret the version before kept as its current one becomes the earlier secret on the first ask.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "shell/core/plugin.hpp"
#include "shell/gtk/keyring.hpp"

namespace quvo::shell::services {

struct DeviceSecretPlace {
  // The keyring of the slot's own schema, so that a lookup of one slot never finds the other's
  // item.
  std::shared_ptr<gtk::Keyring> keyring;
  // The keyring item: its attributes (application and device) and the label a person sees.
  gtk::SecretAttributes attributes;
  std::string label;
  // The file used while no keyring answers; it belongs in the configuration folder.
  std::filesystem::path fallback_file;
};

struct DeviceSecretPlaces {
  DeviceSecretPlace current;
  DeviceSecretPlace earlier;
  // Where the version before kept its secret as the current one. It may be one an earlier version
  // handed over from where a copy of the home folder reads it, so it moves to the earlier slot, and
  // the device draws a secret of its own.
  DeviceSecretPlace replaced;
};

core::Plugin make_device_secret_plugin(DeviceSecretPlaces places);

}  // namespace quvo::shell::services

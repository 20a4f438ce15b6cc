// The "plugin:updater" service: check, download, install and download_and_install, with the
// releases and downloaded files held in the resource table for the page. The feed address and the
// public key come from the "updater" settings; QUVO_UPDATE_FEED, when set, replaces the address.
#pragma once

#include <functional>
#include <memory>

#include "shell/core/plugin.hpp"
#include "shell/services/resources.hpp"
#include "shell/services/updater/updater_client.hpp"

namespace quvo::shell::services {

// The settings the running program updates itself with: the install target is its executable.
core::Result<UpdaterSettings> updater_settings(const core::AppHandle& app);

using UpdaterSettingsSource = std::function<core::Result<UpdaterSettings>(const core::AppHandle&)>;

core::Plugin make_updater_plugin(std::shared_ptr<ResourceTable> resources,
                                 UpdaterSettingsSource settings = updater_settings);

}  // namespace quvo::shell::services

// The configuration and resolved permission grants, generated at build time from the data in
// manifest/ (library quvo_generated). Nothing here reads a file.
#pragma once

#include "shell/core/application_context.hpp"
#include "shell/core/ipc/acl.hpp"

namespace quvo::manifest {

shell::core::AppConfig app_config();
shell::core::PackageDetails package_details();
shell::core::WindowIcon default_window_icon();
shell::core::GrantTable grant_table();

}  // namespace quvo::manifest

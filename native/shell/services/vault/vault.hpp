// The "plugin:vault" service: encrypted vault files in the application's data folder, opened with
// a password whose Argon2 key is salted from `salt_file`. Registering the service opens nothing
// and makes no file; the salt file is made when a vault is first opened.
#pragma once

#include <filesystem>

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

// Vault files named by the page are resolved inside `folder` and refused outside it.
core::Plugin make_vault_plugin(std::filesystem::path salt_file, std::filesystem::path folder);

}  // namespace quvo::shell::services

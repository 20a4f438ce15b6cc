// SQL storage for the page: "plugin:sql|load", "select", "execute", "close" and "take_damaged" over
// SQLite files in the application's data directory.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

core::Plugin make_sql_plugin();

}  // namespace quvo::shell::services

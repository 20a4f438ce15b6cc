// SQL storage for the page: "plugin:sql|load", "select", "execute", "close", "take_damaged" and
// "is_read_only" over the application's own SQLite files in its data directory.
#pragma once

#include <cstdint>

#include "shell/core/plugin.hpp"
#include "shell/services/sql/sql_databases.hpp"

namespace quvo::shell::services {

// What SQLite may hold across the page's databases at once; see bound_sqlite_memory().
inline constexpr std::int64_t kSqliteMemoryBytes = 96ll << 20;

// `addresses` are the databases the page may load ("sqlite:app.db"); no other name opens a file.
core::Plugin make_sql_plugin(SqlAddresses addresses);

}  // namespace quvo::shell::services

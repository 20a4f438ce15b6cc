// SQL storage for the page: "plugin:sql|load", "select", "execute", "close", "take_damaged" and
// "is_read_only" over the application's own SQLite files in its data directory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/core/plugin.hpp"
#include "shell/services/sql/sql_databases.hpp"

namespace quvo::shell::services {

// What SQLite may hold across the page's databases at once; see bound_sqlite_memory().
inline constexpr std::int64_t kSqliteMemoryBytes = 96ll << 20;
// What the answers of all selects on their way to the page may count together (see SqlLimits for
// how an answer is counted): one answer at the largest one may be, or many ordinary ones. Each
// counted byte stands for a few in memory, as the rows, their text and the web view's copies.
inline constexpr std::size_t kAnswersInFlightBytes = 32u << 20;
inline constexpr std::size_t kUncountedAnswerBytes = 1u << 20;

// `addresses` are the databases the page may load ("sqlite:app.db"); no other name opens a file.
core::Plugin make_sql_plugin(SqlAddresses addresses);

}  // namespace quvo::shell::services

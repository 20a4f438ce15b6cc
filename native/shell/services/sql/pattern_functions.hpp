// LIKE and GLOB that stop with their statement's clock. Any thread.
#pragma once

#include "shell/services/sql/call_clock.hpp"

struct sqlite3;

namespace quvo::shell::services {

// Replaces SQLite's like() (with and without ESCAPE) and glob() on `db` with ones that answer the
// same and look at the statement's clock while they match: a pattern of many wildcards over tens of
// megabytes is one step that runs for minutes, which the progress handler cannot stop. `is_past`
// must outlive the connection.
void use_clocked_patterns(sqlite3* db, const IsPastClock* is_past);

}  // namespace quvo::shell::services

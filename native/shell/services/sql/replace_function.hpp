// replace(X, Y, Z) in time linear in its texts. Any thread.
#pragma once

struct sqlite3;

namespace quvo::shell::services {

// Replaces SQLite's replace() on `db` with one that answers the same (X with every Y, left to
// right and not overlapping, replaced by Z; X itself when Y is empty; null when any is null).
// SQLite's own compares the whole of Y at every position of X, so a long Y over a long X runs
// for minutes inside a single step, where no clock can stop it.
void use_linear_replace(sqlite3* db);

}  // namespace quvo::shell::services

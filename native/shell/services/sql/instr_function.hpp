// instr(X, Y) in linear time. Any thread.
#pragma once

struct sqlite3;

namespace quvo::shell::services {

// Replaces SQLite's instr() on `db` with one that answers the same (the 1-based position of the
// first Y in X, in characters, or in bytes when both are blobs; 0 when absent; null when either is
// null) in time linear in their lengths. SQLite's own compares at every position, so one call
// over tens of megabytes runs for a minute inside a single step, where no clock can stop it.
void use_linear_instr(sqlite3* db);

}  // namespace quvo::shell::services

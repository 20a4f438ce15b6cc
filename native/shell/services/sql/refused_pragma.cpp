// Pragmas are matched by name, whatever their case or schema, as SQLite's authorizer reports them.
#include "shell/services/sql/refused_pragma.hpp"

#include <sqlite3.h>

#include <initializer_list>

namespace quvo::shell::services {
namespace {

// The heap limits and the folders are process-wide; the rest weaken or disable the store's own
// safety (what is overwritten, what is checked, when it is synced, how it is journaled, locked or
// limited) for every later statement on the connection.
constexpr const char* kRefusedWhenSet[] = {
    "hard_heap_limit",
    "soft_heap_limit",
    "temp_store_directory",
    "data_store_directory",
    "ignore_check_constraints",
    "journal_mode",
    "synchronous",
    "locking_mode",
    "mmap_size",
    "trusted_schema",
    "query_only",
    "max_page_count",
    "busy_timeout",
    // Puts SQLite's own like() back, which no clock stops inside one long call.
    "case_sensitive_like",
};

// writable_schema lets SQL rewrite the schema table byte for byte, even to read it back.
constexpr const char* kAlwaysRefused[] = {"writable_schema"};

bool is_named(const char* name, const char* wanted) {
  return name && sqlite3_stricmp(name, wanted) == 0;
}

bool is_on(const char* argument) {
  for (const char* word : {"on", "1", "true", "yes"})
    if (is_named(argument, word)) return true;
  return false;
}

}  // namespace

bool is_refused_pragma(const char* name, const char* argument) {
  for (const char* refused : kAlwaysRefused)
    if (is_named(name, refused)) return true;
  if (!argument) return false;
  if (is_named(name, "secure_delete")) return !is_on(argument);
  for (const char* refused : kRefusedWhenSet)
    if (is_named(name, refused)) return true;
  return false;
}

}  // namespace quvo::shell::services

// glibc's memmem finds a needle in time linear in the haystack; characters are then counted once.
#include "shell/services/sql/instr_function.hpp"

#include <sqlite3.h>
#include <string.h>

#include <cstddef>

namespace quvo::shell::services {
namespace {

bool is_utf8_continuation(unsigned char byte) {
  return (byte & 0xc0) == 0x80;
}

void instr(sqlite3_context* context, int, sqlite3_value** args) {
  const int haystack_type = sqlite3_value_type(args[0]);
  const int needle_type = sqlite3_value_type(args[1]);
  // Returning without setting a result leaves SQL NULL as the answer.
  if (haystack_type == SQLITE_NULL || needle_type == SQLITE_NULL) return;
  const bool is_bytes = haystack_type == SQLITE_BLOB && needle_type == SQLITE_BLOB;

  const void* haystack = is_bytes ? sqlite3_value_blob(args[0]) : sqlite3_value_text(args[0]);
  // The size is read after the text or blob call, because fetching text may convert the value and
  // change its byte count.
  const auto haystack_size = static_cast<std::size_t>(sqlite3_value_bytes(args[0]));
  const void* needle = is_bytes ? sqlite3_value_blob(args[1]) : sqlite3_value_text(args[1]);
  const auto needle_size = static_cast<std::size_t>(sqlite3_value_bytes(args[1]));
  // SQLite returns a null pointer for an empty blob too, so null means out of memory only when the
  // size is above zero.
  if ((haystack_size > 0 && !haystack) || (needle_size > 0 && !needle))
    return sqlite3_result_error_nomem(context);

  if (needle_size == 0) return sqlite3_result_int64(context, 1);
  const void* found = memmem(haystack, haystack_size, needle, needle_size);
  if (!found) return sqlite3_result_int64(context, 0);
  const auto* begin = static_cast<const unsigned char*>(haystack);
  const auto offset = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - begin);
  if (is_bytes) return sqlite3_result_int64(context, static_cast<sqlite3_int64>(offset) + 1);
  // Counts the characters that start before the match. For "b" in "aéb" (61 C3 A9 62) the offset
  // is 3; 61 and C3 count, A9 continues, so the answer is 3, where blobs would give 4.
  sqlite3_int64 characters = 1;
  for (std::size_t i = 0; i < offset; ++i)
    if (!is_utf8_continuation(begin[i])) ++characters;
  sqlite3_result_int64(context, characters);
}

}  // namespace

void use_linear_instr(sqlite3* db) {
  // The same name and argument count override the built-in on this connection only.
  // SQLITE_INNOCUOUS keeps it usable in views and triggers when the schema is untrusted.
  sqlite3_create_function_v2(db, "instr", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                             nullptr, &instr, nullptr, nullptr, nullptr);
}

}  // namespace quvo::shell::services

// glibc's memmem finds each Y in time linear in what it passes over, and the answer is sized once
// all of them are found.
#include "shell/services/sql/replace_function.hpp"

#include <sqlite3.h>
#include <string.h>

#include <cstddef>
#include <cstring>

namespace quvo::shell::services {
namespace {

// Calls `found` with the offset of every Y in X, left to right and not overlapping.
template <typename Found>
void each_match(const unsigned char* text, std::size_t text_size, const unsigned char* from,
                std::size_t from_size, Found found) {
  for (std::size_t at = 0; at + from_size <= text_size;) {
    const void* next = memmem(text + at, text_size - at, from, from_size);
    if (!next) return;
    const auto offset = static_cast<std::size_t>(static_cast<const unsigned char*>(next) - text);
    found(offset);
    at = offset + from_size;
  }
}

void replace(sqlite3_context* context, int, sqlite3_value** args) {
  const auto* text = sqlite3_value_text(args[0]);
  if (!text) return;
  const auto text_size = static_cast<std::size_t>(sqlite3_value_bytes(args[0]));
  const auto* from = sqlite3_value_text(args[1]);
  if (!from) return;
  const auto from_size = static_cast<std::size_t>(sqlite3_value_bytes(args[1]));
  // As SQLite's own: an empty Y (or one that starts with a NUL) leaves X as it is, whatever Z is.
  if (from[0] == 0) return sqlite3_result_value(context, args[0]);
  const auto* to = sqlite3_value_text(args[2]);
  if (!to) return;
  const auto to_size = static_cast<std::size_t>(sqlite3_value_bytes(args[2]));

  // Counted first, so that the answer is sized (and held to the length limit) before it is built.
  std::size_t matches = 0;
  each_match(text, text_size, from, from_size, [&](std::size_t) { ++matches; });
  const std::size_t answer_size = text_size - matches * from_size + matches * to_size;
  const auto limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
  if (answer_size > static_cast<std::size_t>(limit)) return sqlite3_result_error_toobig(context);

  auto* answer = static_cast<char*>(sqlite3_malloc64(answer_size + 1));
  if (!answer) return sqlite3_result_error_nomem(context);
  std::size_t written = 0;
  std::size_t copied = 0;
  each_match(text, text_size, from, from_size, [&](std::size_t offset) {
    std::memcpy(answer + written, text + copied, offset - copied);
    written += offset - copied;
    std::memcpy(answer + written, to, to_size);
    written += to_size;
    copied = offset + from_size;
  });
  std::memcpy(answer + written, text + copied, text_size - copied);
  sqlite3_result_text64(context, answer, answer_size, sqlite3_free, SQLITE_UTF8);
}

}  // namespace

void use_linear_replace(sqlite3* db) {
  sqlite3_create_function_v2(db, "replace", 3,
                             SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                             &replace, nullptr, nullptr, nullptr);
}

}  // namespace quvo::shell::services

// The pattern is read into its parts once; the text is then matched left to right, going back only
// to the last run wildcard, which answers as SQLite's recursive matcher does. Characters are read
// as SQLite reads them, and both texts end at their first NUL, as SQLite's do.
#include "shell/services/sql/pattern_functions.hpp"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quvo::shell::services {
namespace {

struct Rules {
  const IsPastClock* is_past;
  bool is_glob;
  // As SQLite was built: Debian's matches no blob, whatever the pattern.
  bool matches_no_blob;
};

// A character as SQLite reads one: a UTF-8 sequence as its code point, one that stands for no
// character as U+FFFD, a byte that continues no sequence as itself.
std::uint32_t read_character(const unsigned char*& at) {
  std::uint32_t c = *at++;
  if (c < 0xc0) return c;
  if (c < 0xe0)
    c &= 0x1f;
  else if (c < 0xf0)
    c &= 0x0f;
  else if (c < 0xf8)
    c &= 0x07;
  else if (c < 0xfc)
    c &= 0x03;
  else if (c < 0xfe)
    c &= 0x01;
  else
    c = 0;
  while ((*at & 0xc0) == 0x80) c = (c << 6) + (0x3f & *at++);
  if (c < 0x80 || (c & 0xfffff800) == 0xd800 || (c & 0xfffffffe) == 0xfffe) c = 0xfffd;
  return c;
}

std::uint32_t ascii_lower(std::uint32_t c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

struct Part {
  enum class Kind { AnyRun, AnyOne, Character, Set, Nothing } kind;
  std::uint32_t character = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
  bool is_inverted = false;
};

struct Wildcards {
  std::uint32_t any_run;  // 0 where the escape character took its place
  std::uint32_t any_one;
  std::uint32_t escape;  // 0 for none
  // GLOB's: sets, and case as it stands. LIKE's: no sets, and ASCII letters in either case.
  bool is_glob;

  bool has_sets() const { return is_glob; }
  bool ignores_case() const { return !is_glob; }
};

// "[...]" after its "[": characters and ranges, "^" first inverts, "]" first is itself, "-" is a
// range only between two characters. A set that never closes matches nothing.
Part read_set(const unsigned char*& at) {
  Part set{Part::Kind::Set};
  std::uint32_t c = read_character(at);
  if (c == '^') {
    set.is_inverted = true;
    c = read_character(at);
  }
  if (c == ']') {
    set.ranges.emplace_back(']', ']');
    c = read_character(at);
  }
  std::uint32_t prior = 0;
  while (c != 0 && c != ']') {
    if (c == '-' && *at != ']' && *at != 0 && prior > 0) {
      c = read_character(at);
      set.ranges.emplace_back(prior, c);
      prior = 0;
    } else {
      set.ranges.emplace_back(c, c);
      prior = c;
    }
    c = read_character(at);
  }
  if (c == 0) return Part{Part::Kind::Nothing};
  return set;
}

std::vector<Part> read_pattern(const unsigned char* at, const Wildcards& wildcards) {
  std::vector<Part> parts;
  while (std::uint32_t c = read_character(at)) {
    if (c == wildcards.any_run) {
      if (parts.empty() || parts.back().kind != Part::Kind::AnyRun)
        parts.push_back({Part::Kind::AnyRun});
    } else if (c == wildcards.any_one) {
      parts.push_back({Part::Kind::AnyOne});
    } else if (wildcards.escape != 0 && c == wildcards.escape) {
      const std::uint32_t escaped = read_character(at);
      // An escape at the pattern's end escapes nothing: the pattern matches no text.
      if (escaped == 0) {
        parts.push_back({Part::Kind::Nothing});
        break;
      }
      parts.push_back({Part::Kind::Character, escaped});
    } else if (wildcards.has_sets() && c == '[') {
      parts.push_back(read_set(at));
      if (parts.back().kind == Part::Kind::Nothing) break;
    } else {
      parts.push_back({Part::Kind::Character, c});
    }
  }
  return parts;
}

bool is_one_of(const Part& part, std::uint32_t c, bool ignores_case) {
  switch (part.kind) {
    case Part::Kind::AnyOne:
      return true;
    case Part::Kind::Character:
      return c == part.character || (ignores_case && c < 0x80 && part.character < 0x80 &&
                                     ascii_lower(c) == ascii_lower(part.character));
    case Part::Kind::Set: {
      bool is_in = false;
      for (const auto& [low, high] : part.ranges) is_in = is_in || (c >= low && c <= high);
      return is_in != part.is_inverted;
    }
    default:
      return false;
  }
}

enum class Match { Yes, No, PastClock };

Match match(const std::vector<Part>& parts, const unsigned char* text, bool ignores_case,
            CallClock& clock) {
  std::size_t next = 0;
  std::size_t after_run = 0;
  const unsigned char* run_end = nullptr;  // where the text taken by the last run wildcard ends
  bool has_run = false;
  while (*text != 0) {
    if (clock.tick()) return Match::PastClock;
    if (next < parts.size() && parts[next].kind == Part::Kind::AnyRun) {
      has_run = true;
      after_run = ++next;
      run_end = text;
      continue;
    }
    const unsigned char* after = text;
    const std::uint32_t c = read_character(after);
    if (next < parts.size() && is_one_of(parts[next], c, ignores_case)) {
      ++next;
      text = after;
      continue;
    }
    if (!has_run) return Match::No;
    // The last run wildcard takes one more character, and the parts after it start again there.
    read_character(run_end);
    text = run_end;
    next = after_run;
  }
  while (next < parts.size() && parts[next].kind == Part::Kind::AnyRun) ++next;
  return next == parts.size() ? Match::Yes : Match::No;
}

void pattern(sqlite3_context* context, int count, sqlite3_value** args) {
  const auto& rules = *static_cast<const Rules*>(sqlite3_user_data(context));
  if (rules.matches_no_blob &&
      (sqlite3_value_type(args[0]) == SQLITE_BLOB || sqlite3_value_type(args[1]) == SQLITE_BLOB))
    return sqlite3_result_int(context, 0);
  const int longest =
      sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
  if (sqlite3_value_bytes(args[0]) > longest)
    return sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
  Wildcards wildcards =
      rules.is_glob ? Wildcards{'*', '?', 0, true} : Wildcards{'%', '_', 0, false};
  if (count == 3) {
    const auto* escape = sqlite3_value_text(args[2]);
    if (!escape) return;
    const unsigned char* after = escape;
    const std::uint32_t c = *after ? read_character(after) : 0;
    if (c == 0 || *after != 0)
      return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
    wildcards.escape = c;
    if (c == wildcards.any_run) wildcards.any_run = 0;
    if (c == wildcards.any_one) wildcards.any_one = 0;
  }
  const auto* pattern_text = sqlite3_value_text(args[0]);
  const auto* text = sqlite3_value_text(args[1]);
  if (!pattern_text || !text) return;
  CallClock clock(*rules.is_past);
  switch (match(read_pattern(pattern_text, wildcards), text, wildcards.ignores_case(), clock)) {
    case Match::Yes:
      return sqlite3_result_int(context, 1);
    case Match::No:
      return sqlite3_result_int(context, 0);
    case Match::PastClock:
      return sqlite3_result_error(context, kPastClock, -1);
  }
}

void define(sqlite3* db, const char* name, int arguments, Rules rules) {
  sqlite3_create_function_v2(
      db, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, new Rules(rules),
      &pattern, nullptr, nullptr, [](void* owned) { delete static_cast<Rules*>(owned); });
}

}  // namespace

void use_clocked_patterns(sqlite3* db, const IsPastClock* is_past) {
  const bool matches_no_blob = sqlite3_compileoption_used("LIKE_DOESNT_MATCH_BLOBS") == 1;
  define(db, "like", 2, {is_past, false, matches_no_blob});
  define(db, "like", 3, {is_past, false, matches_no_blob});
  define(db, "glob", 2, {is_past, true, matches_no_blob});
}

}  // namespace quvo::shell::services

// Which pragmas a statement of the page may not run: those that change what the whole process may
// use, or how safely the store keeps what it holds. Any thread.
#pragma once

namespace quvo::shell::services {

// `name` and `argument` as SQLite's authorizer gives them for a pragma (`argument` null when the
// pragma is only read). Reading a setting is harmless; changing one of these is refused, except
// turning secure deletion on, which only makes the store safer.
bool is_refused_pragma(const char* name, const char* argument);

}  // namespace quvo::shell::services

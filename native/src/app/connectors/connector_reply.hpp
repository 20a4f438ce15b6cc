// What a desktop-context command answers: a JSON text that the page parses itself, written
// compactly with sorted keys (shell/core/json_text.hpp), and fixed texts where nothing was read.
#pragma once

namespace quvo::app {

// The answer of a list command that has nothing to give: no access, a wait that ended, a tool
// that failed.
inline constexpr char kNoItems[] = "[]";

}  // namespace quvo::app

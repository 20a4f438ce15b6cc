// Characters that break or rewrite a line for some reader of it: the C0 and C1 controls (line
// feed, carriage return, next line, escape sequences), DEL, and Unicode's line and paragraph
// separators. Text from outside is kept free of them wherever it becomes a line or a name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quvo::shell::runtime {

// The length in bytes of the control character that starts at byte `at` of UTF-8 `text`, or 0
// when there is none there.
std::size_t control_character_length(std::string_view text, std::size_t at);

// `text` with each control character replaced by one space, so it stays one line.
std::string blank_control_characters(std::string_view text);

}  // namespace quvo::shell::runtime

// A page text placed inside an AppleScript as a string literal, never as script. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace quvo::app {

// Double quotes become single quotes first; the text is then written between double quotes with
// every backslash and double quote escaped, so no page text can end the literal early.
std::string applescript_literal(std::string_view text);

}  // namespace quvo::app

// Cutting UTF-8 text after a number of characters (Unicode scalar values), never inside one.
// Any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quvo::app {

// The length in bytes of the longest prefix of `text` that holds at most `count` characters, or
// nullopt when that prefix is not well-formed UTF-8 (overlong forms, surrogates and values above
// U+10FFFF included; a sequence cut off by the end of `text` counts as malformed).
std::optional<std::size_t> utf8_prefix_length(std::string_view text, std::size_t count);

}  // namespace quvo::app

// Tool output read as UTF-8 text, each malformed sequence shown as U+FFFD. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace quvo::app {

// Each maximal ill-formed subpart becomes one U+FFFD, so "\xE2\x82" (a cut-off "€") is one
// replacement and "\xFF\xFF" two.
std::string lossy_utf8(std::string_view bytes);

}  // namespace quvo::app

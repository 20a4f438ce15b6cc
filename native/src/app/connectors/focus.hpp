// Whether Do Not Disturb is on, read from `defaults`, as a JSON text of {active, mode}; never an
// error. Any thread; blocks until the tool ends.
#pragma once

#include <string>
#include <string_view>

namespace quvo::app {

std::string get_focus_mode();

// On exactly when the output, trimmed, is "1".
std::string focus_status_text(std::string_view defaults_output);

}  // namespace quvo::app

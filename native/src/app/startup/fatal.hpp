// Ending start-up: one line on standard error, then the process exits with status 101.
#pragma once

#include <string_view>

namespace quvo::app {

inline constexpr int kFatalExitStatus = 101;

[[noreturn]] void fatal(std::string_view message);

}  // namespace quvo::app

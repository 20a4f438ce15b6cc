// A new event in the first calendar of Calendar. Any thread; blocks until the script ends.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::app {

// Null, or the error of the failed run. The times are milliseconds since the epoch; Calendar, not
// this command, judges an end before the start.
shell::core::Result<nlohmann::json> create_calendar_event(const std::string& title,
                                                          std::int64_t start_ms,
                                                          std::int64_t end_ms,
                                                          const std::string& notes);

// The dates reach the script as whole seconds (cut toward zero) that `date` turns into local text.
std::string calendar_event_script(const std::string& title, std::int64_t start_ms,
                                  std::int64_t end_ms, const std::string& notes);

}  // namespace quvo::app

// The arguments the process was started with, read once. Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quvo::shell::core {

// argv without the program name.
const std::vector<std::string>& process_arguments();
bool has_process_argument(std::string_view argument);

}  // namespace quvo::shell::core

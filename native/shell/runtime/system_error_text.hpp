// The system's description of an errno value, as errors of system calls are reported. Any thread.
#pragma once

#include <string>

namespace quvo::shell::runtime {

// The message and the number, e.g. "No such file or directory (os error 2)".
std::string system_error_text(int error_number);

}  // namespace quvo::shell::runtime

// The system's description of an errno value, as errors of system calls are reported.
#include "shell/runtime/system_error_text.hpp"

#include <system_error>

namespace quvo::shell::runtime {

std::string system_error_text(int error_number) {
  // The category's message is thread-safe, unlike strerror.
  return std::generic_category().message(error_number) + " (os error " +
         std::to_string(error_number) + ")";
}

}  // namespace quvo::shell::runtime

// The text of a caught exception, for the boundary where exceptions become error strings.
// Any thread.
#pragma once

#include <exception>
#include <string>

namespace quvo::shell::runtime {

// what() of a std::exception; a fixed text for anything else that was thrown.
std::string exception_text(std::exception_ptr error);

}  // namespace quvo::shell::runtime

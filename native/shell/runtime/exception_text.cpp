// The text of a caught exception, for the boundary where exceptions become error strings.
#include "shell/runtime/exception_text.hpp"

namespace quvo::shell::runtime {

std::string exception_text(std::exception_ptr error) {
  if (!error) return "no exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace quvo::shell::runtime

#include "src/lib/fatal.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quvo::app {

void fatal(std::string_view message) {
  std::string line(message);
  std::fprintf(stderr, "quvo: %s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(kFatalExitStatus);
}

}  // namespace quvo::app

// Line breaks in the message become spaces, stderr is flushed, and _Exit runs no exit handlers.
#include "src/lib/fatal.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quvo::app {

void fatal(std::string_view message) {
  // One line, whatever the failure's own text holds.
  std::string line(message);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "quvo: %s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(kFatalExitStatus);
}

}  // namespace quvo::app

// Control characters in the message become spaces, stderr is flushed, and _Exit runs no exit
// handlers. This is the process's last word rather than a log line, so it goes straight to stderr
// whatever logger is installed.
#include "src/app/startup/fatal.hpp"

#include "shell/runtime/control_character.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quvo::app {

void fatal(std::string_view message) {
  // One line, whatever the failure's own text holds.
  const std::string line = shell::runtime::blank_control_characters(message);
  std::fprintf(stderr, "quvo: %s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(kFatalExitStatus);
}

}  // namespace quvo::app

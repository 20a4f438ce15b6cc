#include "src/lib/command_tables.hpp"

namespace quvo::app {

std::vector<shell::core::Command> speech_commands() { return {}; }

}  // namespace quvo::app

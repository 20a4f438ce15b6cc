#include "src/lib/command_tables.hpp"

namespace quvo::app {

std::vector<shell::core::Command> connector_commands() { return {}; }

}  // namespace quvo::app

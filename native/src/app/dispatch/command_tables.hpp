// The application's command table: the inline, speech and connector rows over their seams.
#pragma once

#include <vector>

#include "shell/core/plugin.hpp"
#include "src/app/dispatch/connector_commands.hpp"
#include "src/app/dispatch/inline_commands.hpp"
#include "src/app/dispatch/speech_commands.hpp"

namespace quvo::app {

struct CommandSeams {
  InlineSeams inline_rows;
  SpeechSeams speech;
  ConnectorSeams connectors;
};

// The stand-ins this build compiles, and the recognizer named by the environment.
CommandSeams platform_command_seams();

std::vector<shell::core::Command> command_table(CommandSeams seams);

}  // namespace quvo::app

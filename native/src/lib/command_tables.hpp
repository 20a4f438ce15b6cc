// The rows of the application's command table, one group per subsystem.
#pragma once

#include <vector>

#include "shell/core/plugin.hpp"

namespace quvo::app {

// Answered on the main thread: URLs, text files, focused text, active window, settings panes,
// capture status.
std::vector<shell::core::Command> inline_commands();
// Spoken output, the microphone permission and meeting capture.
std::vector<shell::core::Command> speech_commands();
// The desktop's context: calendar, reminders, mail, contacts, health, battery, focus, screen.
std::vector<shell::core::Command> connector_commands();

}  // namespace quvo::app

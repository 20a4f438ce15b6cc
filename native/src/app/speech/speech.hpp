// Spoken output through the system speech tool: one piece at a time, a new piece or a stop
// ending the piece being spoken. Any thread; calls may overlap.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::app {

// Ends the piece being spoken, speaks `text` with `say -- <text>` and answers null once that
// process has exited, whether it finished, was ended, or failed; fails with the start error when
// `say` cannot be started. A text holding a NUL byte is refused before anything runs.
shell::core::Result<nlohmann::json> speak_text(const std::string& text);

// Ends the piece being spoken, if any, and answers null at once; its speak_text call answers
// when the process has gone.
shell::core::Result<nlohmann::json> stop_speech();

}  // namespace quvo::app

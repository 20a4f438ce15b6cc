// Log records of the meeting capture and its transcription: a level, the module they come from
// as target ("app_lib", "app_lib::stt") and a message with its bracketed area prefix. The level
// is Info at most, so nothing here is ever dropped. Never given keys or spoken text. Any thread.
#pragma once

#include <string_view>

namespace quvo::stt {

enum class LogLevel { Warn, Info };

void log(LogLevel level, std::string_view target, std::string_view message);

}  // namespace quvo::stt

// The rows in dispatch order, and the seams the program runs with.
#include "src/app/dispatch/command_tables.hpp"

#include "src/audio_capture/audio_capture.hpp"
#include "src/platform/display_capture.hpp"
#include "src/platform/focused_element.hpp"
#include "src/platform/frontmost_app.hpp"
#include "src/platform/health_store.hpp"
#include "src/platform/mic_authorization.hpp"

namespace quvo::app {

CommandSeams platform_command_seams() {
  return {
      {platform::make_focused_element(), platform::make_frontmost_app()},
      {platform::make_mic_authorization(), audio_capture::make_audio_capture(),
       stt::recognizer_settings_from_environment()},
      {platform::make_event_store, platform::make_health_kit(), platform::make_display_capture()},
  };
}

std::vector<shell::core::Command> command_table(CommandSeams seams) {
  std::vector<shell::core::Command> all;
  for (auto group : {inline_command_rows(std::move(seams.inline_rows)),
                     speech_command_rows(std::move(seams.speech)),
                     connector_command_rows(std::move(seams.connectors))})
    for (auto& command : group) all.push_back(std::move(command));
  return all;
}

}  // namespace quvo::app

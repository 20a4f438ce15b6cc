// Starting `open` on the Screen Recording pane's address and leaving it to run on its own.
#include "src/audio_capture/screen_recording_settings.hpp"

#include "src/platform/system_tools.hpp"

namespace quvo::audio_capture {

void open_screen_recording_settings() {
  // Not waited for; the dropped handle reaps the tool when it ends. A tool that cannot start
  // leaves nothing to do.
  (void)platform::start_tool(
      {"open", "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture"});
}

}  // namespace quvo::audio_capture

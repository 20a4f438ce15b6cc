// Starting `open` on the Microphone privacy pane's address and leaving it to run on its own.
#include "src/app/speech/settings_panes.hpp"

#include "src/platform/system_tools.hpp"

namespace quvo::app {
void open_mic_settings() {
  // Not waited for; the dropped handle reaps the tool when it ends.
  (void)platform::start_tool(
      {"open", "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"});
}

}  // namespace quvo::app

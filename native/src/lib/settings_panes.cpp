#include "src/lib/settings_panes.hpp"

#include "src/platform/system_tools.hpp"

namespace quvo::app {
namespace {

void open_pane(const char* address) {
  (void)platform::start_tool({"open", address});
}

}  // namespace

void open_mic_settings() {
  open_pane("x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone");
}

void open_screen_recording_settings() {
  open_pane("x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture");
}

}  // namespace quvo::app

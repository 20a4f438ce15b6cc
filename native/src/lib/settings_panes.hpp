// The System Settings panes the page sends the user to when a permission is missing. Any thread.
#pragma once

namespace quvo::app {

// Each starts `open` with its pane's address and does not wait; a failed start is ignored.
void open_mic_settings();
void open_screen_recording_settings();

}  // namespace quvo::app

// The System Settings pane the page sends the user to when the microphone is refused. Any thread.
// (The screen-recording pane belongs to the audio capture.)
#pragma once

namespace quvo::app {

// Starts `open` with the pane's address and does not wait; a failed start is ignored.
void open_mic_settings();

}  // namespace quvo::app

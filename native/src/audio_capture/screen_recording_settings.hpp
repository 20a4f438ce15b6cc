// Opens the Screen Recording pane of the privacy settings, where the user grants the capture its
// permission. Any thread; returns at once.
#pragma once

namespace quvo::audio_capture {

void open_screen_recording_settings();

}  // namespace quvo::audio_capture

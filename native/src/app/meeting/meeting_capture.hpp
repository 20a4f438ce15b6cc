// Starting, stopping, pausing and resuming the capture of a meeting. Each command holds the
// meeting-capture lock from its start to its answer, so they and the status command take turns;
// a poisoned lock fails them all with its text and changes nothing. Any thread.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/core/result.hpp"
#include "src/app/meeting/meeting_capture_state.hpp"

namespace quvo::audio_capture {
class AudioCapture;
}  // namespace quvo::audio_capture

namespace quvo::shell::core {
class AppHandle;
}  // namespace quvo::shell::core

namespace quvo::stt {
struct RecognizerSettings;
}  // namespace quvo::stt

namespace quvo::app {

// From Idle only: the key is `google_stt_key`, or $GOOGLE_STT_KEY when that is empty. Starts the
// capture and its speech-to-text task, which emits the meeting's events through `app`.
shell::core::Result<nlohmann::json> start_meeting_capture(
    MeetingCaptureState& state, audio_capture::AudioCapture& capture,
    const shell::core::AppHandle& app, const std::string& google_stt_key,
    const stt::RecognizerSettings& recognizer);

// Stops and releases the capture; its task goes on to transcribe what is left and emit the
// transcript after this answer. Idle: nothing happens.
shell::core::Result<nlohmann::json> stop_meeting_capture(MeetingCaptureState& state);

shell::core::Result<nlohmann::json> pause_meeting_capture(MeetingCaptureState& state);
shell::core::Result<nlohmann::json> resume_meeting_capture(MeetingCaptureState& state);

}  // namespace quvo::app

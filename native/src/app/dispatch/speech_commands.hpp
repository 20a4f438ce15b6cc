// The speech and meeting-capture rows of the command table, over the seams they are given.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/plugin.hpp"
#include "src/stt/recognizer_client.hpp"

namespace quvo::audio_capture {
class AudioCapture;
}  // namespace quvo::audio_capture

namespace quvo::platform {
class MicAuthorization;
}  // namespace quvo::platform

namespace quvo::app {

struct SpeechSeams {
  std::shared_ptr<platform::MicAuthorization> mic;
  std::shared_ptr<audio_capture::AudioCapture> capture;
  stt::RecognizerSettings recognizer;
};

// speak_text, stop_speech, request_mic_permission and the four meeting-capture commands, each a
// task. The meeting-capture commands work on the application's managed MeetingCaptureState.
std::vector<shell::core::Command> speech_command_rows(SpeechSeams seams);

}  // namespace quvo::app

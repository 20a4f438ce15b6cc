// Capture through the PulseAudio server (or PipeWire's PulseAudio service): the monitor of the
// default sink is the system sound, the default source the microphone (none when that source is
// itself a sink's monitor), both 48 kHz stereo float.
#pragma once

#include <memory>

#include "src/audio_capture/audio_capture.hpp"

namespace quvo::platform {
class ScreenRecordingPermission;
}  // namespace quvo::platform

namespace quvo::audio_capture {

std::unique_ptr<AudioCapture> make_pulse_capture(
    std::unique_ptr<platform::ScreenRecordingPermission> permission);

}  // namespace quvo::audio_capture

// "audio-capture": the phones' audio capture. On the desktop the meeting-capture commands do this
// work, so the control commands answer which of them to use and the status is always idle.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins::audio_capture {

shell::core::Result<shell::core::Plugin> init();

}  // namespace quvo::device_plugins::audio_capture

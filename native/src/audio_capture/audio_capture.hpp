// The capture of a meeting's system sound and microphone into the transcription channel.
// Start and stop block their caller until the capture service has answered.
#pragma once

#include <memory>

#include "shell/core/result.hpp"
#include "shell/runtime/channel.hpp"
#include "src/audio_capture/audio_chunk.hpp"
#include "src/audio_capture/stream_handle.hpp"

namespace quvo::audio_capture {

class AudioCapture {
 public:
  virtual ~AudioCapture() = default;
  // Takes `chunks` (the caller keeps a sender of its own). A failure releases everything the
  // start made, the sender included, and answers one of the texts of capture_failures.hpp.
  virtual shell::core::Result<std::unique_ptr<StreamHandle>> start_capture(
      shell::runtime::Sender<AudioChunk> chunks) = 0;
};

// The machine's capture service, built once at start.
std::unique_ptr<AudioCapture> make_audio_capture();

}  // namespace quvo::audio_capture

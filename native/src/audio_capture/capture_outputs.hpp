// The two outputs of one capture, system sound and microphone: each turns what the capture
// service delivers into chunks and puts them into the transcription channel without waiting.
// Called on the capture service's own threads; the two outputs share nothing but the channel.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "shell/runtime/channel.hpp"
#include "src/audio_capture/audio_buffer.hpp"
#include "src/audio_capture/audio_chunk.hpp"

namespace quvo::audio_capture {

class OutputHandler {
 public:
  OutputHandler(std::string_view source, shell::runtime::Sender<AudioChunk> chunks,
                std::shared_ptr<const std::uint64_t> start_secs);

  // Never blocks: a delivery that yields no samples sends nothing, and a chunk that finds the
  // channel full or closed is dropped without a word.
  void on_audio(std::span<const AudioBuffer> buffers);

 private:
  std::string_view source_;
  shell::runtime::Sender<AudioChunk> chunks_;
  std::shared_ptr<const std::uint64_t> start_secs_;
};

struct CaptureOutputs {
  OutputHandler system;  // "system"
  OutputHandler mic;     // "mic"
};

// Takes `chunks` for the microphone and a second sender of it for the system sound; both carry
// the wall-clock second of this call as the capture's start (0 before the epoch).
CaptureOutputs make_capture_outputs(shell::runtime::Sender<AudioChunk> chunks);

}  // namespace quvo::audio_capture

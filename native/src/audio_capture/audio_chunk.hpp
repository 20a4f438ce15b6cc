// One delivery of captured meeting audio, passed from capture to transcription.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quvo::audio_capture {

struct AudioChunk {
  std::vector<float> samples;    // interleaved stereo at 48 kHz
  std::string source;            // "system" or "mic"
  std::uint64_t start_secs = 0;  // when the capture started, whole seconds since the epoch
};

}  // namespace quvo::audio_capture

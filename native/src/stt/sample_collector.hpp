// Thirty seconds of each source, collected from a capture's chunks for the recognizer. Owned by
// one pipeline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/audio_capture/audio_chunk.hpp"

namespace quvo::stt {

// One buffer of one source, ready for the recognizer.
struct CollectedAudio {
  std::string speaker;  // "You" or "Them"
  std::vector<float> samples;
  std::uint64_t start_secs = 0;  // of the first chunk that entered the buffer
  bool is_leftover = false;      // what was left at the end: no event of its own
};

class SampleCollector {
 public:
  // 30 s of 48 kHz stereo.
  static constexpr std::size_t kFullBuffer = 2'880'000;

  // Both buffers are reserved at full size, so appending does not reallocate.
  SampleCollector();

  // The whole buffer, the last chunk's excess included, once this chunk brings its source to a
  // full buffer; the buffer then starts again empty with its storage kept. A source other than
  // "system" or "mic" changes nothing.
  std::optional<CollectedAudio> add(audio_capture::AudioChunk chunk);

  // What is left at the end, the microphone's before the system's; an empty buffer gives none.
  std::vector<CollectedAudio> leftovers();

 private:
  struct Buffer {
    const char* speaker;
    std::vector<float> samples;
    std::uint64_t start_secs = 0;
  };

  Buffer system_{"Them", {}, 0};
  Buffer mic_{"You", {}, 0};
};

}  // namespace quvo::stt

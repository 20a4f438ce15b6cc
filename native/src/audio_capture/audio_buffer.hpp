// The buffers of one audio delivery and their conversion into the samples of one chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quvo::audio_capture {

// One buffer of a delivery: `channels` interleaved channels of 32-bit floats in machine byte
// order. A list holds one interleaved buffer, or one buffer per channel.
struct AudioBuffer {
  std::uint32_t channels = 1;
  const void* data = nullptr;
  std::size_t byte_size = 0;
};

// Interleaved stereo, whatever the layout delivered: one buffer per channel is interleaved frame
// by frame and a single channel is doubled, so the recognizer always reads two channels. Buffers
// without data add nothing; partial samples and partial frames at a buffer's end are dropped.
std::vector<float> audio_buf_to_f32(std::span<const AudioBuffer> buffers);

}  // namespace quvo::audio_capture

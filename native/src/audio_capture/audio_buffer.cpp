// Interleaving the first two channels across buffers, to the shortest buffer; mono fills both.
#include "src/audio_capture/audio_buffer.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace quvo::audio_capture {
namespace {

struct Channels {
  std::vector<float> samples;
  std::uint32_t count;
  std::size_t frames() const { return samples.size() / count; }
};

// Copied rather than read in place: a delivered buffer need not be aligned for floats.
Channels channels_of(const AudioBuffer& buffer) {
  const std::size_t count = buffer.byte_size / sizeof(float);
  Channels channels{std::vector<float>(count), buffer.channels};
  if (count > 0) std::memcpy(channels.samples.data(), buffer.data, count * sizeof(float));
  return channels;
}

}  // namespace

std::vector<float> audio_buf_to_f32(std::span<const AudioBuffer> buffers) {
  std::vector<Channels> usable;
  std::size_t frames = std::numeric_limits<std::size_t>::max();
  std::uint32_t channel_count = 0;
  for (const auto& buffer : buffers) {
    if (buffer.data == nullptr || buffer.channels == 0 || buffer.byte_size < sizeof(float))
      continue;
    usable.push_back(channels_of(buffer));
    frames = std::min(frames, usable.back().frames());
    channel_count += buffer.channels;
  }
  if (usable.empty() || frames == 0) return {};

  // The first two channels of the delivery, in buffer order; a lone channel serves as both.
  auto sample = [&](std::size_t frame, std::uint32_t channel) {
    if (channel_count == 1) channel = 0;
    for (const auto& buffer : usable) {
      if (channel < buffer.count) return buffer.samples[frame * buffer.count + channel];
      channel -= buffer.count;
    }
    return 0.0f;
  };
  std::vector<float> stereo;
  stereo.reserve(frames * 2);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    stereo.push_back(sample(frame, 0));
    stereo.push_back(sample(frame, 1));
  }
  return stereo;
}

}  // namespace quvo::audio_capture

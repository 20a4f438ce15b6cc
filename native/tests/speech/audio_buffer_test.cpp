// Deliveries into chunk samples: always interleaved stereo, whatever layout the service delivers.
#include "src/audio_capture/audio_buffer.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace quvo::audio_capture {
namespace {

using Samples = std::vector<float>;

// Wraps a vector as one delivered buffer, with its size in bytes and not in samples. The buffer
// only points at the vector's data, so the vector must outlive it. Each test builds a list of such
// buffers, passes it to audio_buf_to_f32 and compares the stereo samples that come out.
AudioBuffer buffer_of(const Samples& samples, std::uint32_t channels) {
  return AudioBuffer{channels, samples.data(), samples.size() * sizeof(float)};
}

TEST(AudioBufToF32, InterleavedStereoPassesThrough) {
  const Samples stereo = {0.1f, 0.2f, 0.3f, 0.4f};
  const AudioBuffer list[] = {buffer_of(stereo, 2)};
  EXPECT_EQ(audio_buf_to_f32(list), stereo);
}

// Left counts up and right counts down, so swapped or shifted channels would show. Frame i lands
// at 2i and 2i + 1, which puts the last frame, 1023, at 2046 and 2047.
TEST(AudioBufToF32, OneBufferPerChannelIsInterleavedFrameByFrame) {
  Samples left(1024), right(1024);
  for (std::size_t i = 0; i < 1024; ++i) {
    left[i] = static_cast<float>(i);
    right[i] = -static_cast<float>(i);
  }
  const AudioBuffer list[] = {buffer_of(left, 1), buffer_of(right, 1)};  // 4,096 bytes each
  const auto samples = audio_buf_to_f32(list);
  ASSERT_EQ(samples.size(), 2048u);
  EXPECT_EQ((Samples(samples.begin(), samples.begin() + 4)), (Samples{0.0f, -0.0f, 1.0f, -1.0f}));
  EXPECT_EQ(samples[2046], 1023.0f);
  EXPECT_EQ(samples[2047], -1023.0f);
}

TEST(AudioBufToF32, AMonoMicrophoneIsDoubledIntoBothChannels) {
  const Samples mono = {0.5f, -0.25f};
  const AudioBuffer list[] = {buffer_of(mono, 1)};
  EXPECT_EQ(audio_buf_to_f32(list), (Samples{0.5f, 0.5f, -0.25f, -0.25f}));
}

// Six samples in three channels are two frames, (1, 2, 3) and (4, 5, 6); the third value of each
// is left out.
TEST(AudioBufToF32, OnlyTheFirstTwoOfMoreChannelsAreKept) {
  const Samples surround = {1, 2, 3, 4, 5, 6};
  const AudioBuffer list[] = {buffer_of(surround, 3)};
  EXPECT_EQ(audio_buf_to_f32(list), (Samples{1, 2, 4, 5}));
}

TEST(AudioBufToF32, PartialSamplesAndFramesAtTheEndAreDropped) {
  // 10 bytes of a mono buffer hold two whole samples.
  const float mono[3] = {0.5f, 0.75f, 1.0f};
  const AudioBuffer ten_bytes[] = {AudioBuffer{1, mono, 10}};
  EXPECT_EQ(audio_buf_to_f32(ten_bytes), (Samples{0.5f, 0.5f, 0.75f, 0.75f}));
  // Three samples of a stereo buffer hold one whole frame.
  const AudioBuffer odd[] = {AudioBuffer{2, mono, 12}};
  EXPECT_EQ(audio_buf_to_f32(odd), (Samples{0.5f, 0.75f}));
  // Channel buffers of unequal length give the frames both have.
  const Samples longer = {1, 2, 3}, shorter = {4, 5};
  const AudioBuffer unequal[] = {buffer_of(longer, 1), buffer_of(shorter, 1)};
  EXPECT_EQ(audio_buf_to_f32(unequal), (Samples{1, 4, 2, 5}));
}

TEST(AudioBufToF32, BuffersWithoutDataAddNothing) {
  const Samples mono = {0.5f};
  // Three ways to hold nothing: a size without data, data without a size, and 3 bytes, which is
  // less than one float.
  const AudioBuffer empty_list[] = {AudioBuffer{2, nullptr, 64}, AudioBuffer{2, mono.data(), 0},
                                    AudioBuffer{1, mono.data(), 3}};
  EXPECT_TRUE(audio_buf_to_f32(empty_list).empty());
  EXPECT_TRUE(audio_buf_to_f32({}).empty());
  // A channel buffer that lost its data leaves the other, doubled.
  const AudioBuffer one_missing[] = {AudioBuffer{1, nullptr, 4}, buffer_of(mono, 1)};
  EXPECT_EQ(audio_buf_to_f32(one_missing), (Samples{0.5f, 0.5f}));
}

TEST(AudioBufToF32, ReadsBuffersThatAreNotAlignedForFloats) {
  const float value = 0.125f;
  // The extra byte in front moves the float off the array's start. It is written and must be read
  // bytewise, since access through a misaligned float pointer is undefined.
  unsigned char bytes[1 + sizeof value];
  std::memcpy(bytes + 1, &value, sizeof value);
  const AudioBuffer list[] = {AudioBuffer{1, bytes + 1, sizeof value}};
  EXPECT_EQ(audio_buf_to_f32(list), (Samples{0.125f, 0.125f}));
}

}  // namespace
}  // namespace quvo::audio_capture

// The capture's two outputs: what they send, the shared start time and the drop rule.
#include "src/audio_capture/capture_outputs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace quvo::audio_capture {
namespace {

using shell::runtime::bounded;

const std::vector<float> kStereo = {0.1f, 0.2f};
// The 8 is the size in bytes of the two floats. The buffer points into kStereo, which therefore
// has to be declared first and outlive it.
const AudioBuffer kDelivery[] = {AudioBuffer{2, kStereo.data(), 8}};

TEST(CaptureOutputs, BothSourcesSendChunksThatCarryTheSameStartOfCapture) {
  auto channel = bounded<AudioChunk>(8);
  // Read before the outputs exist and cut to whole seconds, so the shared start may equal it but
  // not lie below it.
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  auto outputs = make_capture_outputs(channel.sender);
  outputs.system.on_audio(kDelivery);
  outputs.mic.on_audio(kDelivery);

  // Both outputs feed one channel, so the chunks come out in the order of delivery: system, then
  // mic.
  auto system = channel.receiver.recv();
  auto mic = channel.receiver.recv();
  ASSERT_TRUE(system && mic);
  EXPECT_EQ(system->source, "system");
  EXPECT_EQ(mic->source, "mic");
  EXPECT_EQ(system->samples, kStereo);
  EXPECT_EQ(system->start_secs, mic->start_secs);
  EXPECT_GE(system->start_secs, static_cast<std::uint64_t>(before));
}

TEST(CaptureOutputs, ADeliveryWithoutSamplesSendsNothing) {
  auto channel = bounded<AudioChunk>(8);
  {
    // The outputs take over the only sender. When the block ends they close the channel, and recv
    // answers empty instead of waiting.
    auto outputs = make_capture_outputs(std::move(channel.sender));
    const AudioBuffer empty[] = {AudioBuffer{2, nullptr, 0}};
    outputs.mic.on_audio(empty);
    outputs.system.on_audio({});
  }
  EXPECT_FALSE(channel.receiver.recv().has_value());  // closed with nothing in it
}

TEST(CaptureOutputs, AFullChannelDropsChunksUntilOneIsTaken) {
  auto channel = bounded<AudioChunk>(256);
  auto outputs = make_capture_outputs(channel.sender);
  channel.sender.reset();
  const std::vector<float> marked = {9.0f, 9.0f};
  const AudioBuffer marked_delivery[] = {AudioBuffer{2, marked.data(), 8}};
  for (int i = 0; i < 256; ++i) outputs.mic.on_audio(kDelivery);
  outputs.mic.on_audio(marked_delivery);  // dropped: 256 are waiting
  ASSERT_TRUE(channel.receiver.recv());
  // Back to 256 waiting: 255 plain chunks, then this one. Had the mic's marked chunk been queued,
  // it would come out last, with the source "mic".
  outputs.system.on_audio(marked_delivery);  // sent: a slot is free again

  for (int i = 0; i < 255; ++i) EXPECT_EQ(channel.receiver.recv()->samples, kStereo);
  auto last = channel.receiver.recv();
  EXPECT_EQ(last->source, "system");
  EXPECT_EQ(last->samples, marked);
}

}  // namespace
}  // namespace quvo::audio_capture

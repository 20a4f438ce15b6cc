// Collecting thirty seconds per source: when a buffer is full, what it carries, and the leftovers.
#include "src/stt/sample_collector.hpp"

#include <gtest/gtest.h>

namespace quvo::stt {
namespace {

using audio_capture::AudioChunk;

AudioChunk chunk(const char* source, std::size_t samples, std::uint64_t start, float value = 0.5f) {
  return AudioChunk{std::vector<float>(samples, value), source, start};
}

TEST(SampleCollector, AChunkPastTheFullMarkSendsTheWholeBufferAndTheNextStartsAfresh) {
  SampleCollector collector;
  EXPECT_FALSE(collector.add(chunk("mic", 2'879'000, 100)));
  auto full = collector.add(chunk("mic", 2'048, 200, 0.25f));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->samples.size(), 2'881'048u);
  EXPECT_EQ(full->samples.back(), 0.25f);
  EXPECT_EQ(full->speaker, "You");
  EXPECT_EQ(full->start_secs, 100u);
  EXPECT_FALSE(full->is_leftover);

  EXPECT_FALSE(collector.add(chunk("mic", 10, 300)));
  auto left = collector.leftovers();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].samples.size(), 10u);
  EXPECT_EQ(left[0].start_secs, 300u);
}

TEST(SampleCollector, SourcesFillTheirOwnBuffers) {
  SampleCollector collector;
  EXPECT_FALSE(collector.add(chunk("system", SampleCollector::kFullBuffer - 1, 1)));
  EXPECT_FALSE(collector.add(chunk("mic", SampleCollector::kFullBuffer - 1, 1)));
  auto full = collector.add(chunk("system", 1, 1));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->speaker, "Them");
  EXPECT_EQ(full->samples.size(), SampleCollector::kFullBuffer);
}

TEST(SampleCollector, LeftoversComeMicrophoneFirstAndAnUnknownSourceChangesNothing) {
  SampleCollector collector;
  EXPECT_FALSE(collector.add(chunk("system", 4, 7)));
  EXPECT_FALSE(collector.add(chunk("speaker", SampleCollector::kFullBuffer, 7)));
  EXPECT_FALSE(collector.add(chunk("mic", 2, 7)));
  auto left = collector.leftovers();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].speaker, "You");
  EXPECT_EQ(left[0].samples.size(), 2u);
  EXPECT_EQ(left[1].speaker, "Them");
  EXPECT_EQ(left[1].samples.size(), 4u);
  EXPECT_TRUE(left[0].is_leftover && left[1].is_leftover);
}

TEST(SampleCollector, NothingCollectedLeavesNothing) {
  SampleCollector collector;
  EXPECT_TRUE(collector.leftovers().empty());
}

}  // namespace
}  // namespace quvo::stt

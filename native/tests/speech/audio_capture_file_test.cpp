// The file-fed capture that tests feed the pipeline with: whole files, as stereo chunks.
#include "src/audio_capture/audio_capture_file.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace quvo::audio_capture {
namespace {

using namespace std::chrono_literals;

// Feeds a capture from raw float files and checks what reaches the channel. The tests write
// samples to a file, start the capture with the channel's sender and read the chunks back from the
// receiver. The process id in the file name keeps test runs side by side from sharing a file.
std::filesystem::path write_samples(const char* name, const std::vector<float>& samples) {
  auto path = std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(float)));
  return path;
}

// Each value is its own index, so a lost, repeated or reordered sample shows in the comparison.
std::vector<float> counting(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(i);
  return samples;
}

// Neither file fills its last delivery: 2500 stereo frames make two of 1000 and one of 500, and
// 1500 mono frames make 1000 and 500. The tail must arrive too.
TEST(FileFedCapture, DeliversEachFileWholeAsStereoChunksOfItsSource) {
  const auto stereo = counting(2 * 2500);
  const auto mono = counting(1500);
  FileFedCapture capture({.system = FileFeed{write_samples("system.f32", stereo), 2},
                          .mic = FileFeed{write_samples("mic.f32", mono), 1},
                          .frames_per_delivery = 1000,
                          .pause_between_deliveries = 0ms});
  auto channel = shell::runtime::bounded<AudioChunk>(64);
  auto stream = capture.start_capture(channel.sender);
  ASSERT_TRUE(stream) << stream.error();
  ASSERT_TRUE(capture.wait_until_fed(10s));
  ASSERT_TRUE((*stream)->stop());
  // The stream and the test's own sender must both go, or the receive loop below would wait for
  // more chunks and never end.
  stream->reset();
  channel.sender.reset();

  std::vector<float> system, mic;
  std::set<std::uint64_t> starts;
  while (auto chunk = channel.receiver.recv()) {
    auto& into = chunk->source == "system" ? system : mic;
    into.insert(into.end(), chunk->samples.begin(), chunk->samples.end());
    starts.insert(chunk->start_secs);
  }
  EXPECT_EQ(system, stereo);
  // 1500 mono samples are doubled to 3000, so frame 1 sits at 2 and 3.
  ASSERT_EQ(mic.size(), 3000u);
  EXPECT_EQ(mic[2], 1.0f);
  EXPECT_EQ(mic[3], 1.0f);
  // Chunks of both sources carry one and the same start time.
  EXPECT_EQ(starts.size(), 1u);
}

TEST(FileFedCapture, AMissingFileFailsTheStartAndReleasesTheSender) {
  FileFedCapture capture({.mic = FileFeed{"/nonexistent/mic.f32", 1}});
  auto channel = shell::runtime::bounded<AudioChunk>(4);
  // The sender is moved in, so the test keeps none. The receive at the end comes back empty only
  // if the failed start let go of it.
  auto stream = capture.start_capture(std::move(channel.sender));
  ASSERT_FALSE(stream);
  EXPECT_EQ(
      stream.error(),
      "Failed to start capture: /nonexistent/mic.f32: No such file or directory (os error 2)");
  EXPECT_FALSE(channel.receiver.recv().has_value());
}

}  // namespace
}  // namespace quvo::audio_capture

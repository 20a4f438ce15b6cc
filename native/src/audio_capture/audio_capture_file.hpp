// Capture fed from files instead of a sound server, for tests and benchmarks: each source reads
// raw 32-bit floats in machine byte order at 48 kHz, mono or interleaved stereo, at a set pace.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "src/audio_capture/audio_capture.hpp"

namespace quvo::audio_capture {

struct FileFeed {
  std::filesystem::path path;
  std::uint32_t channels = 2;
};

struct FileFedSettings {
  std::optional<FileFeed> system;
  std::optional<FileFeed> mic;
  std::size_t frames_per_delivery = 1024;
  // Real time by default; tests run faster.
  std::chrono::microseconds pause_between_deliveries{21'333};
};

class FileFedCapture : public AudioCapture {
 public:
  explicit FileFedCapture(FileFedSettings settings);

  shell::core::Result<std::unique_ptr<StreamHandle>> start_capture(
      shell::runtime::Sender<AudioChunk> chunks) override;

  // Waits until every file of the latest capture has been delivered to its end; false when
  // `limit` passes first. Any thread.
  bool wait_until_fed(std::chrono::milliseconds limit);

 private:
  struct Progress {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t feeding = 0;
  };

  const FileFedSettings settings_;
  std::atomic<std::shared_ptr<Progress>> latest_{std::make_shared<Progress>()};
};

}  // namespace quvo::audio_capture

// One delivery thread per file, paced by a pause; waiting until every file has been read through.
#include "src/audio_capture/audio_capture_file.hpp"

#include <cerrno>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "shell/runtime/system_error_text.hpp"
#include "src/audio_capture/capture_failures.hpp"
#include "src/audio_capture/capture_outputs.hpp"
#include "src/audio_capture/threaded_stream.hpp"

namespace quvo::audio_capture {
namespace {

using shell::core::fail;
using shell::core::Result;

DeliveryThread::Next deliveries_of(std::shared_ptr<std::ifstream> file, const FileFeed& feed,
                                   const FileFedSettings& settings) {
  const std::size_t bytes = settings.frames_per_delivery * feed.channels * sizeof(float);
  auto samples = std::make_shared<std::vector<float>>(bytes / sizeof(float));
  bool is_first = true;
  return [file = std::move(file), samples, bytes, channels = feed.channels,
          pause = settings.pause_between_deliveries,
          is_first]() mutable -> std::optional<AudioBuffer> {
    if (!is_first) std::this_thread::sleep_for(pause);
    is_first = false;
    file->read(reinterpret_cast<char*>(samples->data()), static_cast<std::streamsize>(bytes));
    const auto got = static_cast<std::size_t>(file->gcount());
    if (got == 0) return std::nullopt;
    return AudioBuffer{channels, samples->data(), got};
  };
}

}  // namespace

FileFedCapture::FileFedCapture(FileFedSettings settings) : settings_(std::move(settings)) {}

Result<std::unique_ptr<StreamHandle>> FileFedCapture::start_capture(
    shell::runtime::Sender<AudioChunk> chunks) {
  auto outputs = make_capture_outputs(std::move(chunks));
  auto progress = std::make_shared<Progress>();
  std::vector<std::unique_ptr<DeliveryThread>> sources;
  auto add = [&](const std::optional<FileFeed>& feed, OutputHandler output) -> Result<void> {
    if (!feed) return {};
    auto file = std::make_shared<std::ifstream>(feed->path, std::ios::binary);
    if (!*file) {
      return fail(failed_to_start_capture(feed->path.string() + ": " +
                                          shell::runtime::system_error_text(errno)));
    }
    {
      std::lock_guard lock(progress->mutex);
      ++progress->feeding;
    }
    auto fed = [progress] {
      {
        std::lock_guard lock(progress->mutex);
        --progress->feeding;
      }
      progress->changed.notify_all();
    };
    sources.push_back(std::make_unique<DeliveryThread>(deliveries_of(file, *feed, settings_),
                                                       std::move(output), fed));
    return {};
  };
  if (auto added = add(settings_.system, std::move(outputs.system)); !added) return added.failure();
  if (auto added = add(settings_.mic, std::move(outputs.mic)); !added) return added.failure();

  latest_.store(progress);
  return start_threaded_stream(std::move(sources));
}

bool FileFedCapture::wait_until_fed(std::chrono::milliseconds limit) {
  auto progress = latest_.load();
  std::unique_lock lock(progress->mutex);
  return progress->changed.wait_for(lock, limit, [&] { return progress->feeding == 0; });
}

}  // namespace quvo::audio_capture

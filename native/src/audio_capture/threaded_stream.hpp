// A running capture made of one delivery thread per source, each handing its source's audio to
// the source's output until the source ends or the stream is stopped.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "src/audio_capture/audio_buffer.hpp"
#include "src/audio_capture/capture_outputs.hpp"
#include "src/audio_capture/stream_handle.hpp"

namespace quvo::audio_capture {

class DeliveryThread {
 public:
  // Waits for the source's next delivery; nullopt once the source has ended. The buffer stays
  // valid until the next call.
  using Next = std::function<std::optional<AudioBuffer>()>;

  // `on_end` runs on the thread when the source has ended, not when the thread is stopped.
  DeliveryThread(Next next, OutputHandler output, std::function<void()> on_end = {});
  DeliveryThread(const DeliveryThread&) = delete;
  DeliveryThread& operator=(const DeliveryThread&) = delete;
  ~DeliveryThread();

  // Throws std::system_error when no thread can be started.
  void start();
  // Returns once the thread has finished its current delivery.
  void stop();

 private:
  void deliver_until_stopped();

  Next next_;
  OutputHandler output_;
  std::function<void()> on_end_;
  std::atomic<bool> is_stopping_{false};
  std::thread thread_;
};

// Starts every source's thread. When one cannot be started, the started ones are stopped again
// and the start fails with the capture's start text.
shell::core::Result<std::unique_ptr<StreamHandle>> start_threaded_stream(
    std::vector<std::unique_ptr<DeliveryThread>> sources);

}  // namespace quvo::audio_capture

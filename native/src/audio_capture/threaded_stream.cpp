// Each delivery thread loops until stopped or its source ends; a thread that cannot start fails.
#include "src/audio_capture/threaded_stream.hpp"

#include <system_error>
#include <utility>

#include "src/audio_capture/capture_failures.hpp"

namespace quvo::audio_capture {

DeliveryThread::DeliveryThread(Next next, OutputHandler output, std::function<void()> on_end)
    : next_(std::move(next)), output_(std::move(output)), on_end_(std::move(on_end)) {}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined here
// before the members it uses go away.
DeliveryThread::~DeliveryThread() {
  stop();
}

void DeliveryThread::start() {
  // The thread holds `this`, so the object must stay at one address while it runs; owners keep it
  // behind a unique_ptr.
  thread_ = std::thread([this] { deliver_until_stopped(); });
}

void DeliveryThread::stop() {
  // Set before the join, or the loop would have no reason to end. It is not set back, so a stopped
  // object delivers nothing if started again.
  is_stopping_ = true;
  // False when the thread was not started or is already joined, which lets the destructor follow
  // an explicit stop.
  if (thread_.joinable()) thread_.join();
}

void DeliveryThread::deliver_until_stopped() {
  // Looked at only between deliveries: a stop that comes during `next_` still lets that buffer
  // through.
  while (!is_stopping_) {
    auto buffer = next_();
    if (!buffer) {
      if (on_end_) on_end_();
      return;
    }
    output_.on_audio({&*buffer, 1});
  }
}

namespace {

class ThreadedStream : public StreamHandle {
 public:
  explicit ThreadedStream(std::vector<std::unique_ptr<DeliveryThread>> sources)
      : sources_(std::move(sources)) {}

  shell::core::Result<void> stop() override {
    for (auto& source : sources_) source->stop();
    return {};
  }

 private:
  std::vector<std::unique_ptr<DeliveryThread>> sources_;  // each stops itself when released
};

}  // namespace

shell::core::Result<std::unique_ptr<StreamHandle>> start_threaded_stream(
    std::vector<std::unique_ptr<DeliveryThread>> sources) {
  // On a throw `sources` is still owned here, and its release stops and joins the threads already
  // started.
  try {
    for (auto& source : sources) source->start();
  } catch (const std::system_error& error) {
    return shell::core::fail(failed_to_start_capture(error.what()));
  }
  return std::unique_ptr<StreamHandle>(std::make_unique<ThreadedStream>(std::move(sources)));
}

}  // namespace quvo::audio_capture

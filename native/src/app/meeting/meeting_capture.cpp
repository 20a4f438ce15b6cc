// Capture feeds a bounded channel to the speech task; stopping drops the senders so the task ends.
#include "src/app/meeting/meeting_capture.hpp"

#include <cstdlib>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "shell/core/app_handle.hpp"
#include "shell/runtime/log.hpp"
#include "src/app/text/lossy_utf8.hpp"
#include "src/audio_capture/audio_capture.hpp"
#include "src/stt/pipeline.hpp"

namespace quvo::app {
namespace {

using audio_capture::AudioChunk;
using shell::core::fail;
using shell::core::Result;

// Bound of the channel between the capture stream and the speech task: up to 256 chunks can wait
// there for the task to take them.
constexpr std::size_t kWaitingChunks = 256;

// A non-empty argument wins and is returned unchecked; the environment is consulted only when it
// is empty. No value means that neither source gave a key.
std::optional<std::string> recognizer_key(const std::string& given) {
  if (!given.empty()) return given;
  const char* variable = std::getenv("GOOGLE_STT_KEY");
  // Not valid Unicode counts as unset.
  if (!variable || !*variable || lossy_utf8(variable) != variable) return std::nullopt;
  // Copied because the pointer from getenv belongs to the environment, which a later change may
  // overwrite.
  return std::string(variable);
}

void log_meeting(const char* message) {
  shell::runtime::log(shell::runtime::LogLevel::Info, "meeting", message);
}

// The task is handed only what it owns; its future never blocks when released unawaited.
std::future<void> start_pipeline(const shell::core::AppHandle& app,
                                 shell::runtime::Receiver<AudioChunk> chunks, std::string key,
                                 std::shared_ptr<const std::atomic<bool>> paused,
                                 const stt::RecognizerSettings& recognizer) {
  // A promise cannot be copied, so it sits behind a shared pointer, as the receiver does; the
  // closure holding them stays copyable.
  auto finished = std::make_shared<std::promise<void>>();
  auto future = finished->get_future();
  auto receiver = std::make_shared<shell::runtime::Receiver<AudioChunk>>(std::move(chunks));
  app.spawn_task([app, receiver, key = std::move(key), paused, recognizer, finished] {
    // Moves the receiver out of its shared holder, so the closure is good for one run only.
    stt::run_stt_pipeline(app, std::move(*receiver), key, paused, recognizer);
    finished->set_value();
  });
  return future;
}

// Pausing and resuming: the stream runs on, and the task reads the flag for each chunk it takes.
Result<nlohmann::json> switch_pause(MeetingCaptureState& state, CaptureStatus from,
                                    CaptureStatus to, const char* refusal) {
  auto inner = state.lock();
  if (inner.is_poisoned()) return fail(std::string(kPoisonedLock));
  // Check and change happen under one lock. Pausing twice shows the rule: the first call sets
  // Paused, the second finds Paused where it needs Capturing and is refused.
  if (inner->capture_status != from) return fail(refusal);
  // Takes effect for chunks already waiting in the channel too, since the flag is read when a
  // chunk is taken, not when it is queued.
  inner->paused->store(to == CaptureStatus::Paused);
  inner->capture_status = to;
  return nlohmann::json(nullptr);
}

}  // namespace

Result<nlohmann::json> start_meeting_capture(MeetingCaptureState& state,
                                             audio_capture::AudioCapture& capture,
                                             const shell::core::AppHandle& app,
                                             const std::string& google_stt_key,
                                             const stt::RecognizerSettings& recognizer) {
  // Held to the end, so of two overlapping starts the second waits, then finds Capturing and is
  // refused.
  auto inner = state.lock();
  if (inner.is_poisoned()) return fail(std::string(kPoisonedLock));
  if (inner->capture_status != CaptureStatus::Idle) return fail("Already capturing");
  // Settled before a channel or stream exists, so a missing key leaves nothing to undo.
  auto key = recognizer_key(google_stt_key);
  if (!key) return fail("Google STT key not configured");

  auto channel = shell::runtime::bounded<AudioChunk>(kWaitingChunks);
  // The sender is passed without a move because it is still needed for `chunk_tx` below. Chunks
  // arriving before the task runs wait in the channel.
  auto stream = capture.start_capture(channel.sender);
  // Nothing in the state has been written yet, so it stays Idle and another start may be tried.
  if (!stream) return stream.failure();

  // A fresh flag for each capture: the task of a stopped one may still be draining with its own
  // flag, and sharing it would let a pause here reach that task.
  auto paused = std::make_shared<std::atomic<bool>>(false);
  auto pipeline =
      start_pipeline(app, std::move(channel.receiver), std::move(*key), paused, recognizer);
  inner->capture_status = CaptureStatus::Capturing;
  inner->chunk_tx = std::move(channel.sender);
  inner->stream = std::move(*stream);
  inner->pipeline = std::move(pipeline);
  inner->paused = std::move(paused);
  log_meeting("capture started");
  return nlohmann::json(nullptr);
}

Result<nlohmann::json> stop_meeting_capture(MeetingCaptureState& state) {
  auto inner = state.lock();
  if (inner.is_poisoned()) return fail(std::string(kPoisonedLock));
  if (inner->capture_status == CaptureStatus::Idle) return nlohmann::json(nullptr);

  // The result of stopping is dropped, so a failure there cannot keep the state from returning to
  // Idle.
  if (inner->stream) {
    (void)inner->stream->stop();
    inner->stream.reset();
  }
  // With the outputs' senders gone too, this closes the channel: the task drains it and ends.
  inner->chunk_tx.reset();
  // Lets go of the future without waiting, so the lock is not held while the task transcribes what
  // is left.
  inner->pipeline.reset();
  inner->capture_status = CaptureStatus::Idle;
  // The draining task shares this flag, so after a stop from Paused it sees the remaining chunks
  // as not paused.
  inner->paused->store(false);
  log_meeting("capture stopped");
  return nlohmann::json(nullptr);
}

Result<nlohmann::json> pause_meeting_capture(MeetingCaptureState& state) {
  return switch_pause(state, CaptureStatus::Capturing, CaptureStatus::Paused,
                      "Not currently capturing");
}

Result<nlohmann::json> resume_meeting_capture(MeetingCaptureState& state) {
  return switch_pause(state, CaptureStatus::Paused, CaptureStatus::Capturing,
                      "Not currently paused");
}

}  // namespace quvo::app

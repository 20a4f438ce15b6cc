// The managed meeting-capture state: one lock, shared by the capture commands and the status
// command, that a holder failing inside leaves poisoned.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

#include "shell/runtime/channel.hpp"
#include "shell/runtime/poisonable.hpp"
#include "src/audio_capture/audio_chunk.hpp"
#include "src/audio_capture/stream_handle.hpp"

namespace quvo::app {

enum class CaptureStatus : std::uint8_t { Idle = 0, Capturing = 1, Paused = 2 };

// "idle", "capturing", and "paused" for any other value.
std::string_view capture_status_text(CaptureStatus status);

struct MeetingCaptureInner {
  std::unique_ptr<audio_capture::StreamHandle> stream;
  std::shared_ptr<std::atomic<bool>> paused = std::make_shared<std::atomic<bool>>(false);
  std::optional<shell::runtime::Sender<audio_capture::AudioChunk>> chunk_tx;
  std::optional<std::future<void>> pipeline;
  CaptureStatus capture_status = CaptureStatus::Idle;
};

using MeetingCaptureState = shell::runtime::Poisonable<MeetingCaptureInner>;

// The error text of every capture command while the lock is poisoned.
inline constexpr std::string_view kPoisonedLock = "poisoned lock: another task failed inside";

}  // namespace quvo::app

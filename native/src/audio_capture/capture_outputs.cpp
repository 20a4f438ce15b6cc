// Both outputs stamp one start time; a full channel drops the chunk rather than block the thread.
#include "src/audio_capture/capture_outputs.hpp"

#include <chrono>
#include <utility>

namespace quvo::audio_capture {
namespace {

// Truncated to whole seconds, so 12.9 s after the epoch gives 12. A clock set before the epoch
// counts below zero, and the cast alone would turn -5 into a number near 2^64.
std::uint64_t seconds_since_epoch() {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

}  // namespace

OutputHandler::OutputHandler(std::string_view source, shell::runtime::Sender<AudioChunk> chunks,
                             std::shared_ptr<const std::uint64_t> start_secs)
    : source_(source), chunks_(std::move(chunks)), start_secs_(std::move(start_secs)) {}

void OutputHandler::on_audio(std::span<const AudioBuffer> buffers) {
  auto samples = audio_buf_to_f32(buffers);
  // An empty chunk would take a place in the channel and carry no sound.
  if (samples.empty()) return;
  (void)chunks_.try_send(AudioChunk{std::move(samples), std::string(source_), *start_secs_});
}

CaptureOutputs make_capture_outputs(shell::runtime::Sender<AudioChunk> chunks) {
  // Read once and shared, so both sources carry the same second even when their first chunks
  // arrive far apart.
  auto start_secs = std::make_shared<const std::uint64_t>(seconds_since_epoch());
  // Copied before `chunks` is moved into the microphone's output below.
  shell::runtime::Sender<AudioChunk> system_chunks = chunks;
  return CaptureOutputs{OutputHandler("system", std::move(system_chunks), start_secs),
                        OutputHandler("mic", std::move(chunks), start_secs)};
}

}  // namespace quvo::audio_capture

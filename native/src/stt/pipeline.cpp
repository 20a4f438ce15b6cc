// A collecting thread fills a two-buffer queue; the task sends each buffer and emits what it hears.
#include "src/stt/pipeline.hpp"

#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <vector>

#include "shell/core/app_handle.hpp"
#include "shell/runtime/log.hpp"
#include "src/stt/sample_collector.hpp"
#include "src/stt/transcript.hpp"

namespace quvo::stt {
namespace {

using audio_capture::AudioChunk;

// Full buffers waiting for the recognizer; beyond them collecting waits, and the capture's own
// channel takes up the slack.
constexpr std::size_t kQueuedBuffers = 2;

void collect(shell::runtime::Receiver<AudioChunk> chunks, const std::atomic<bool>& paused,
             shell::runtime::Sender<CollectedAudio> collected) {
  SampleCollector collector;
  while (auto chunk = chunks.recv()) {
    if (paused.load()) continue;
    if (auto full = collector.add(std::move(*chunk))) (void)collected.send(std::move(*full));
  }
  for (auto& leftover : collector.leftovers()) (void)collected.send(std::move(leftover));
}

}  // namespace

void run_stt_pipeline(const shell::core::AppHandle& app,
                      shell::runtime::Receiver<AudioChunk> chunks, std::string key,
                      std::shared_ptr<const std::atomic<bool>> paused,
                      RecognizerSettings recognizer) {
  RecognizerClient client(std::move(recognizer));
  auto queue = shell::runtime::bounded<CollectedAudio>(kQueuedBuffers);
  std::jthread collecting(
      [chunks = std::move(chunks), paused, sender = std::move(queue.sender)]() mutable {
        collect(std::move(chunks), *paused, std::move(sender));
      });
  // Declared after the collecting thread, so that leaving early closes the queue before the
  // thread is joined and a collector waiting for room cannot hold the join up.
  auto collected = std::move(queue.receiver);

  std::vector<TranscriptSegment> segments;
  while (auto audio = collected.recv()) {
    auto text = client.transcribe_chunk(key, audio->samples);
    if (!text) continue;
    segments.push_back({audio->speaker, std::move(*text), audio->start_secs});
    if (!audio->is_leftover) app.emit("meeting_segment", to_json(segments.back()));
  }
  collecting.join();

  const auto transcript = transcript_of(std::move(segments));
  app.emit("meeting_transcript_ready", to_json(transcript));
  shell::runtime::log(
      shell::runtime::LogLevel::Info, "stt",
      "pipeline done \u2014 " + std::to_string(transcript.segments.size()) + " segments emitted");
}

}  // namespace quvo::stt

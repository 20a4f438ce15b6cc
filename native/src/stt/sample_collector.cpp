// Buffers by source name, handed out at 30 s; the leftovers are flushed when the capture ends.
#include "src/stt/sample_collector.hpp"

#include <utility>

namespace quvo::stt {

SampleCollector::SampleCollector() {
  system_.samples.reserve(kFullBuffer);
  mic_.samples.reserve(kFullBuffer);
}

std::optional<CollectedAudio> SampleCollector::add(audio_capture::AudioChunk chunk) {
  Buffer* buffer = chunk.source == "system" ? &system_ : chunk.source == "mic" ? &mic_ : nullptr;
  if (!buffer) return std::nullopt;
  if (buffer->samples.empty()) buffer->start_secs = chunk.start_secs;
  buffer->samples.insert(buffer->samples.end(), chunk.samples.begin(), chunk.samples.end());
  if (buffer->samples.size() < kFullBuffer) return std::nullopt;

  // Copied into storage of its own length, so the buffer keeps its reserved storage.
  CollectedAudio full{buffer->speaker, buffer->samples, buffer->start_secs, false};
  buffer->samples.clear();
  return full;
}

std::vector<CollectedAudio> SampleCollector::leftovers() {
  std::vector<CollectedAudio> left;
  for (Buffer* buffer : {&mic_, &system_}) {
    if (buffer->samples.empty()) continue;
    left.push_back({buffer->speaker, std::move(buffer->samples), buffer->start_secs, true});
    buffer->samples = {};
  }
  return left;
}

}  // namespace quvo::stt

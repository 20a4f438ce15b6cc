// The segment and transcript JSON, the meeting ordered by start time with ties kept in order.
#include "src/stt/transcript.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quvo::stt {

nlohmann::json to_json(const TranscriptSegment& segment) {
  return {{"speaker", segment.speaker}, {"text", segment.text}, {"timestamp", segment.timestamp}};
}

nlohmann::json to_json(const MeetingTranscript& transcript) {
  auto segments = nlohmann::json::array();
  for (const auto& segment : transcript.segments) segments.push_back(to_json(segment));
  return {{"segments", std::move(segments)}};
}

MeetingTranscript transcript_of(std::vector<TranscriptSegment> segments) {
  std::stable_sort(segments.begin(), segments.end(),
                   [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
  return {std::move(segments)};
}

}  // namespace quvo::stt

// What the page receives of a meeting: each recognized piece, and the whole meeting at its end.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace quvo::stt {

struct TranscriptSegment {
  std::string speaker;  // "You" for the microphone, "Them" for the system sound
  std::string text;
  std::uint64_t timestamp = 0;  // start of the buffer it was recognized from, seconds since epoch
};

struct MeetingTranscript {
  std::vector<TranscriptSegment> segments;  // by timestamp; equal ones in order of production
};

// {"speaker":…,"text":…,"timestamp":…}
nlohmann::json to_json(const TranscriptSegment& segment);
// {"segments":[…]}
nlohmann::json to_json(const MeetingTranscript& transcript);

// Orders the segments by timestamp, keeping the production order of equal ones.
MeetingTranscript transcript_of(std::vector<TranscriptSegment> segments);

}  // namespace quvo::stt

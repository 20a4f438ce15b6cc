// Reading a recognition answer: the first alternative's transcript of each result, joined.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quvo::stt {

// The joined text, or nothing when the body is unreadable as a response (not JSON, a key twice in
// one object, a member of another type than "results": array of objects with "alternatives":
// array of objects with "transcript": string — null counting as absent), has no results, or
// joins to the empty text. Texts are joined with one space and never trimmed, so two empty
// transcripts give " ".
std::optional<std::string> read_transcript(std::string_view body);

}  // namespace quvo::stt

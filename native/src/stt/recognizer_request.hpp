// The body of one recognition request: compact JSON, its keys in the service's documented order.
#pragma once

#include <span>
#include <string>

namespace quvo::stt {

// {"config":{"encoding":"LINEAR16","sampleRateHertz":48000,"audioChannelCount":2,
// "languageCode":"en-US","enableAutomaticPunctuation":true,"model":"latest_long"},
// "audio":{"content":"<the samples' 16-bit PCM in standard padded base64>"}}
std::string recognizer_request_body(std::span<const float> samples);

}  // namespace quvo::stt

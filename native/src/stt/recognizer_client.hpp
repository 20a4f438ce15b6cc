// The cloud recognizer's synchronous recognition: one buffer of captured audio in, its text out.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/services/http_client.hpp"

namespace quvo::stt {

struct RecognizerSettings {
  std::string base = "https://speech.googleapis.com";
  // A stalled request then costs one buffer's text, not the meeting's transcript.
  std::chrono::milliseconds connect_limit{10'000};
  std::chrono::milliseconds total_limit{120'000};
};

// The defaults, with the base from $QUVO_STT_BASE when it is set (a stand-in on 127.0.0.1).
RecognizerSettings recognizer_settings_from_environment();

// The HTTP client of one pipeline run, kept for the run so that its connection is reused.
// One call at a time.
class RecognizerClient {
 public:
  explicit RecognizerClient(RecognizerSettings settings);
  ~RecognizerClient();
  RecognizerClient(const RecognizerClient&) = delete;
  RecognizerClient& operator=(const RecognizerClient&) = delete;

  // The recognized text, or nothing. No failure reaches the caller, and none is retried; only a
  // failure status or a refused address is logged, never with the key. The base must be HTTPS,
  // or plain HTTP to a literal loopback address.
  std::optional<std::string> transcribe_chunk(std::string_view key, std::span<const float> samples);

 private:
  const RecognizerSettings settings_;
  shell::services::HttpClient http_;
};

}  // namespace quvo::stt

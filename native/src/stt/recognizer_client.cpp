// One POST per buffer on the reused HTTP client; the key is URL-escaped, a failed answer logged.
#include "src/stt/recognizer_client.hpp"

#include <cstdlib>

#include "shell/runtime/log.hpp"
#include "src/stt/http_status.hpp"
#include "src/stt/recognizer_request.hpp"
#include "src/stt/recognizer_response.hpp"
#include "src/stt/response_text.hpp"

namespace quvo::stt {
namespace {

using shell::runtime::LogLevel;

// The service takes its key in the query; the client's texts leave the query out.
std::string request_url(std::string_view base, std::string_view key) {
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string url(base);
  url += "/v1/speech:recognize?key=";
  url += shell::services::query_escape(key);
  return url;
}

}  // namespace

RecognizerSettings recognizer_settings_from_environment() {
  RecognizerSettings settings;
  if (const char* base = std::getenv("QUVO_STT_BASE"); base && *base) settings.base = base;
  return settings;
}

RecognizerClient::RecognizerClient(RecognizerSettings settings) : settings_(std::move(settings)) {}

RecognizerClient::~RecognizerClient() = default;

std::optional<std::string> RecognizerClient::transcribe_chunk(std::string_view key,
                                                              std::span<const float> samples) {
  shell::services::HttpRequest request;
  request.url = request_url(settings_.base, key);
  // A refused base is a setting to mend, so it is told; a failed transfer costs one buffer quietly.
  if (auto allowed = shell::services::check_http_url(request.url); !allowed) {
    shell::runtime::log(LogLevel::Warn, "stt", "the recognizer is not asked: " + allowed.error());
    return std::nullopt;
  }
  request.headers = {{"Content-Type", "application/json"}};
  request.body = recognizer_request_body(samples);
  request.connect_limit = settings_.connect_limit;
  request.total_limit = settings_.total_limit;
  auto answer = http_.send(request);
  if (!answer) return std::nullopt;

  if (answer->status < 200 || answer->status > 299) {
    shell::runtime::log(LogLevel::Warn, "stt",
                        "Google STT error " + http_status_text(answer->status) + ": " +
                            response_text(answer->body, answer->content_type));
    return std::nullopt;
  }
  return read_transcript(answer->body);
}

}  // namespace quvo::stt

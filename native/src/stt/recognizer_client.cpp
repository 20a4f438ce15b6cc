// One POST per buffer on a reused curl handle; the key is URL-escaped, a failed answer logged.
#include "src/stt/recognizer_client.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

#include "shell/runtime/log.hpp"
#include "src/stt/http_status.hpp"
#include "src/stt/recognizer_request.hpp"
#include "src/stt/recognizer_response.hpp"
#include "src/stt/response_text.hpp"

namespace quvo::stt {
namespace {

struct HeaderList {
  curl_slist* list = nullptr;
  ~HeaderList() { curl_slist_free_all(list); }
  void add(const char* header) {
    if (curl_slist* grown = curl_slist_append(list, header)) list = grown;
  }
};

std::size_t append_to(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

std::string request_url(std::string_view base, CURL* easy, std::string_view key) {
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string url(base);
  url += "/v1/speech:recognize?key=";
  if (char* escaped = curl_easy_escape(easy, key.data(), static_cast<int>(key.size()))) {
    url += escaped;
    curl_free(escaped);
  }
  return url;
}

struct Answer {
  long status = 0;
  std::string content_type;
  std::string body;
};

}  // namespace

struct RecognizerClient::Easy {
  Easy() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    handle = curl_easy_init();
  }
  ~Easy() {
    if (handle) curl_easy_cleanup(handle);
  }
  CURL* handle = nullptr;
};

RecognizerSettings recognizer_settings_from_environment() {
  RecognizerSettings settings;
  if (const char* base = std::getenv("QUVO_STT_BASE"); base && *base) settings.base = base;
  return settings;
}

RecognizerClient::RecognizerClient(RecognizerSettings settings)
    : settings_(std::move(settings)), easy_(std::make_unique<Easy>()) {}

RecognizerClient::~RecognizerClient() = default;

std::optional<std::string> RecognizerClient::transcribe_chunk(std::string_view key,
                                                              std::span<const float> samples) {
  CURL* easy = easy_->handle;
  if (!easy) return std::nullopt;
  const std::string body = recognizer_request_body(samples);
  const std::string url = request_url(settings_.base, easy, key);

  HeaderList headers;
  headers.add("Content-Type: application/json");
  headers.add("Expect:");  // the body goes at once, without waiting for a 100 Continue
  Answer answer;
  curl_easy_reset(easy);  // keeps the connection for reuse
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(settings_.connect_limit.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.total_limit.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append_to);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
  if (curl_easy_perform(easy) != CURLE_OK) return std::nullopt;

  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
  char* content_type = nullptr;
  if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &content_type) == CURLE_OK && content_type)
    answer.content_type = content_type;

  if (answer.status < 200 || answer.status > 299) {
    shell::runtime::log(shell::runtime::LogLevel::Warn, "stt",
                        "Google STT error " + http_status_text(answer.status) + ": " +
                            response_text(answer.body, answer.content_type));
    return std::nullopt;
  }
  return read_transcript(answer.body);
}

}  // namespace quvo::stt

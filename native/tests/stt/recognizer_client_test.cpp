// The recognizer client against a loopback server: the request as sent, the answers it reads,
// the one warning it logs and the limits that keep a stalled request from hanging.
#include "src/stt/recognizer_client.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "src/stt/recognizer_request.hpp"
#include "tests/fakes/loopback_http_server.hpp"
#include "tests/fakes/recorded_log.hpp"

namespace quvo::stt {
namespace {

using tests::HttpRequestSeen;
using tests::HttpResponse;
using tests::LoopbackHttpServer;
using namespace std::chrono_literals;

const std::vector<float> kSamples = {0.25f, -0.25f, 1.0f, -1.0f};

HttpResponse answering(int status, std::string body,
                       std::string content_type = "application/json") {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  response.content_type = std::move(content_type);
  return response;
}

// A loopback server that gives every request the same answer.
struct Recognizer {
  explicit Recognizer(HttpResponse answer) {
    server.respond([answer](const HttpRequestSeen&) { return answer; });
  }
  RecognizerSettings settings() const {
    RecognizerSettings settings;
    settings.base = server.url("");
    return settings;
  }
  LoopbackHttpServer server;
};

std::set<std::string> header_names(const std::string& head) {
  std::set<std::string> names;
  std::size_t at = head.find("\r\n");
  while (at != std::string::npos) {
    at += 2;
    names.insert(head.substr(at, head.find(':', at) - at));
    at = head.find("\r\n", at);
  }
  return names;
}

struct Transcribed {
  std::optional<std::string> text;
  std::vector<tests::RecordedLog::Line> log;
};

Transcribed transcribe(RecognizerSettings settings, std::string_view key = "test-key") {
  tests::RecordedLog log;
  RecognizerClient client(std::move(settings));
  auto text = client.transcribe_chunk(key, kSamples);
  return {std::move(text), log.lines()};
}

TEST(RecognizerClient, PostsTheBodyWithOnlyTheContentTypeAndTheKeyInTheQuery) {
  Recognizer recognizer(
      answering(200, R"({"results":[{"alternatives":[{"transcript":"heard"}]}]})"));
  auto settings = recognizer.settings();
  settings.base += "/";
  auto result = transcribe(settings, "k y+&=");

  EXPECT_EQ(result.text, "heard");
  auto requests = recognizer.server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests.front();
  EXPECT_TRUE(
      request.head.starts_with("POST /v1/speech:recognize?key=k%20y%2B%26%3D HTTP/1.1\r\n"));
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.body, recognizer_request_body(kSamples));
  EXPECT_EQ(header_names(request.head),
            (std::set<std::string>{"Host", "Accept", "Content-Type", "Content-Length"}));
}

TEST(RecognizerClient, AFailureStatusYieldsNothingAndOneWarningWithStatusAndAnswer) {
  Recognizer recognizer(
      answering(403, "{\"error\":\"caf\xE9\"}", "application/json; charset=latin1"));
  auto result = transcribe(recognizer.settings(), "secret-key");

  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_EQ(result.log,
            (std::vector<tests::RecordedLog::Line>{
                {shell::runtime::LogLevel::Warn,
                 "[stt] Google STT error 403 Forbidden: {\"error\":\"caf\xC3\xA9\"}"}}));
}

struct QuietFailure {
  const char* name;
  int status;
  std::string body;
};

class QuietRecognizerFailure : public testing::TestWithParam<QuietFailure> {};

TEST_P(QuietRecognizerFailure, YieldsNothingAndLogsNothing) {
  Recognizer recognizer(answering(GetParam().status, GetParam().body));
  auto result = transcribe(recognizer.settings());
  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_TRUE(result.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuietRecognizerFailure,
    testing::Values(QuietFailure{"not_json", 200, "<html>busy</html>"},
                    QuietFailure{"results_a_string", 200, R"({"results":"x"})"},
                    QuietFailure{"no_results", 200, R"({"totalBilledTime":"30s"})"},
                    QuietFailure{"another_success_status", 204, ""}),
    [](const testing::TestParamInfo<QuietFailure>& info) { return std::string(info.param.name); });

TEST(RecognizerClient, NoServerYieldsNothingAndLogsNothing) {
  RecognizerSettings settings;
  {
    LoopbackHttpServer closed;
    settings.base = closed.url("");
  }
  auto result = transcribe(settings);
  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_TRUE(result.log.empty());
}

// The updater's rule: plain HTTP only to a literal loopback address, whatever a name resolves to.
TEST(RecognizerClient, PlainHttpToAHostNameIsRefusedUnaskedAndTheKeyStaysOutOfTheLog) {
  Recognizer recognizer(
      answering(200, R"({"results":[{"alternatives":[{"transcript":"heard"}]}]})"));
  RecognizerSettings settings;
  settings.base = recognizer.server.url_by_name("");
  auto result = transcribe(settings, "secret-key");

  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_TRUE(recognizer.server.requests().empty());
  EXPECT_EQ(result.log, (std::vector<tests::RecordedLog::Line>{
                            {shell::runtime::LogLevel::Warn,
                             "[stt] the recognizer is not asked: only HTTPS addresses are fetched, "
                             "not " +
                                 recognizer.server.url_by_name("/v1/speech:recognize")}}));
}

TEST(RecognizerClient, AStalledAnswerIsCutOffByTheTimeLimit) {
  auto late = answering(200, R"({"results":[{"alternatives":[{"transcript":"late"}]}]})");
  late.delay = 30s;
  Recognizer recognizer(late);
  auto settings = recognizer.settings();
  settings.total_limit = 300ms;
  EXPECT_EQ(transcribe(settings).text, std::nullopt);
}

TEST(RecognizerSettings, TheEnvironmentNamesTheBase) {
  ASSERT_EQ(::setenv("QUVO_STT_BASE", "http://127.0.0.1:9", 1), 0);
  EXPECT_EQ(recognizer_settings_from_environment().base, "http://127.0.0.1:9");
  ASSERT_EQ(::unsetenv("QUVO_STT_BASE"), 0);
  EXPECT_EQ(recognizer_settings_from_environment().base, "https://speech.googleapis.com");
}

}  // namespace
}  // namespace quvo::stt

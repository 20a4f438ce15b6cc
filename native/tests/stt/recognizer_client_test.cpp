// The recognizer client against a loopback server: the request as sent, the answers it reads,
// the one warning it logs and the limits that keep a stalled request from hanging.
#include "src/stt/recognizer_client.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "src/stt/recognizer_request.hpp"
#include "tests/fakes/loopback_http_server.hpp"

namespace quvo::stt {
namespace {

using tests::LoopbackHttpServer;
using namespace std::chrono_literals;

const std::vector<float> kSamples = {0.25f, -0.25f, 1.0f, -1.0f};

LoopbackHttpServer::Response answering(int status, std::string reason, std::string body,
                                       std::string content_type = "application/json") {
  LoopbackHttpServer::Response response;
  response.status = status;
  response.reason = std::move(reason);
  response.body = std::move(body);
  response.content_type = std::move(content_type);
  return response;
}

RecognizerSettings settings_for(const LoopbackHttpServer& server) {
  RecognizerSettings settings;
  settings.base = server.base();
  return settings;
}

struct Transcribed {
  std::optional<std::string> text;
  std::string log;
};

Transcribed transcribe(RecognizerSettings settings, std::string_view key = "test-key") {
  RecognizerClient client(std::move(settings));
  testing::internal::CaptureStderr();
  auto text = client.transcribe_chunk(key, kSamples);
  return {std::move(text), testing::internal::GetCapturedStderr()};
}

TEST(RecognizerClient, PostsTheBodyWithOnlyTheContentTypeAndTheKeyInTheQuery) {
  LoopbackHttpServer server([](const auto&) {
    return answering(200, "OK", R"({"results":[{"alternatives":[{"transcript":"heard"}]}]})");
  });
  auto settings = settings_for(server);
  settings.base += "/";
  auto result = transcribe(settings, "k y+&=");

  EXPECT_EQ(result.text, "heard");
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests.front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/v1/speech:recognize?key=k%20y%2B%26%3D");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.body, recognizer_request_body(kSamples));
  std::set<std::string> names;
  for (const auto& line : request.headers) names.insert(line.substr(0, line.find(':')));
  EXPECT_EQ(names, (std::set<std::string>{"Host", "Accept", "Content-Type", "Content-Length"}));
}

TEST(RecognizerClient, AFailureStatusYieldsNothingAndOneWarningWithStatusAndAnswer) {
  LoopbackHttpServer server([](const auto&) {
    return answering(403, "Forbidden", "{\"error\":\"caf\xE9\"}",
                     "application/json; charset=latin1");
  });
  auto result = transcribe(settings_for(server), "secret-key");

  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_EQ(
      result.log,
      "[app_lib::stt][WARN] [stt] Google STT error 403 Forbidden: {\"error\":\"caf\xC3\xA9\"}\n");
  EXPECT_EQ(result.log.find("secret-key"), std::string::npos);
}

struct QuietFailure {
  const char* name;
  int status;
  std::string body;
};

class QuietRecognizerFailure : public testing::TestWithParam<QuietFailure> {};

TEST_P(QuietRecognizerFailure, YieldsNothingAndLogsNothing) {
  LoopbackHttpServer server(
      [](const auto&) { return answering(GetParam().status, "OK", GetParam().body); });
  auto result = transcribe(settings_for(server));
  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_EQ(result.log, "");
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
    LoopbackHttpServer closed([](const auto&) { return answering(200, "OK", "{}"); });
    settings.base = closed.base();
  }
  auto result = transcribe(settings);
  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_EQ(result.log, "");
}

TEST(RecognizerClient, AStalledAnswerIsCutOffByTheTimeLimit) {
  LoopbackHttpServer server([](const auto&) {
    auto response =
        answering(200, "OK", R"({"results":[{"alternatives":[{"transcript":"late"}]}]})");
    response.delay = 30s;
    return response;
  });
  auto settings = settings_for(server);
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

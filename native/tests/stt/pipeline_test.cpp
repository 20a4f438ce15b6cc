// The speech-to-text task end to end: file-fed capture or hand-fed chunks, a loopback recognizer,
// and the events and log line the page and the developer see.
#include "src/stt/pipeline.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "src/audio_capture/audio_capture_file.hpp"
#include "tests/fakes/core/windowless_app.hpp"
#include "tests/fakes/loopback_http_server.hpp"
#include "tests/fakes/recorded_log.hpp"

namespace quvo::stt {
namespace {

using audio_capture::AudioChunk;
using nlohmann::json;
using tests::HttpRequestSeen;
using tests::HttpResponse;
using tests::LoopbackHttpServer;
using Log = std::vector<tests::RecordedLog::Line>;
using shell::runtime::LogLevel;
using namespace std::chrono_literals;

constexpr std::size_t kSamplesPerSecond = 96'000;  // 48 kHz, two channels

// The number of samples a request carried, from the length of its base64 content.
std::size_t samples_in(const std::string& body) {
  const auto content = json::parse(body)["audio"]["content"].get<std::string>();
  std::size_t bytes = content.size() / 4 * 3;
  if (content.ends_with("=="))
    bytes -= 2;
  else if (content.ends_with("="))
    bytes -= 1;
  return bytes / 2;
}

// Answers "piece N" for the N-th request, or a failure status for the requests named.
class LoopbackRecognizer {
 public:
  explicit LoopbackRecognizer(std::chrono::milliseconds delay = 0ms, std::set<int> failing = {}) {
    server_.respond([this, delay, failing](const HttpRequestSeen& request) {
      HttpResponse response;
      const int number = ++requests_;
      samples_ += samples_in(request.body);
      response.delay = delay;
      if (failing.contains(number)) {
        response.status = 500;
        response.body = R"({"error":{"code":500}})";
      } else {
        response.body =
            json{{"results",
                  {{{"alternatives", {{{"transcript", "piece " + std::to_string(number)}}}}}}}}
                .dump();
      }
      return response;
    });
  }

  RecognizerSettings settings() const {
    RecognizerSettings settings;
    settings.base = server_.url("");
    return settings;
  }
  int requests() const { return requests_; }
  std::size_t samples() const { return samples_; }

 private:
  std::atomic<int> requests_{0};
  std::atomic<std::size_t> samples_{0};
  LoopbackHttpServer server_;
};

// What the page would have received.
struct Events {
  explicit Events(tests::WindowlessApp& harness) {
    auto app = harness.handle();
    app.listen("meeting_segment", [this](const json& payload) { segments.push_back(payload); });
    app.listen("meeting_transcript_ready",
               [this](const json& payload) { transcripts.push_back(payload); });
  }
  std::vector<json> segments;
  std::vector<json> transcripts;
};

json segment(const char* speaker, const char* text, std::uint64_t timestamp) {
  return {{"speaker", speaker}, {"text", text}, {"timestamp", timestamp}};
}

class Pipeline : public testing::Test {
 protected:
  // Runs the task on a thread of its own, as the runtime would, and records what it logs.
  void start(const RecognizerSettings& settings) {
    task_ = std::thread([this, chunks = std::move(channel_.receiver), settings]() mutable {
      run_stt_pipeline(harness_.handle(), std::move(chunks), "test-key", paused_, settings);
    });
  }
  // `seconds` of one source in one-second chunks, and `extra` samples after them.
  void feed(const char* source, int seconds, std::uint64_t start_secs, std::size_t extra = 0) {
    for (int second = 0; second < seconds; ++second) {
      ASSERT_TRUE(
          channel_.sender.send({std::vector<float>(kSamplesPerSecond, 0.3f), source, start_secs}));
    }
    if (extra > 0) {
      ASSERT_TRUE(channel_.sender.send({std::vector<float>(extra, 0.3f), source, start_secs}));
    }
  }
  // Closes the channel, waits for the transcript and the task's end; answers what it logged.
  Log finish() {
    channel_.sender.reset();
    EXPECT_TRUE(harness_.pump_until([&] { return !events_.transcripts.empty(); }));
    task_.join();
    harness_.pump_until([] { return false; }, 50ms);
    return log_.lines();
  }
  // A test that stopped early has by now dropped its senders, so the task ends by itself.
  void TearDown() override {
    if (task_.joinable()) task_.join();
  }

  tests::RecordedLog log_;
  tests::WindowlessApp harness_;
  Events events_{harness_};
  std::shared_ptr<std::atomic<bool>> paused_ = std::make_shared<std::atomic<bool>>(false);
  shell::runtime::Channel<AudioChunk> channel_ = shell::runtime::bounded<AudioChunk>(256);
  std::thread task_;
};

std::filesystem::path mono_file(std::size_t seconds, float value) {
  auto path = std::filesystem::path(testing::TempDir()) /
              ("mic-" + std::to_string(::getpid()) + "-" + std::to_string(seconds) + ".f32");
  std::vector<float> samples(seconds * 48'000, value);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(float)));
  return path;
}

TEST_F(Pipeline, SixtyFiveSecondsOfMicrophoneGiveTwoSegmentsThenATranscriptOfThree) {
  // Answers take longer than the channel's 256 chunks do to arrive, so audio is lost unless the
  // channel is drained while the recognizer works.
  LoopbackRecognizer recognizer(600ms);
  audio_capture::FileFedCapture capture(
      {.mic = audio_capture::FileFeed{mono_file(65, 0.1f), 1}, .pause_between_deliveries = 1ms});
  auto stream = capture.start_capture(channel_.sender);
  ASSERT_TRUE(stream) << stream.error();
  start(recognizer.settings());

  ASSERT_TRUE(harness_.pump_until([&] { return events_.segments.size() == 2; }));
  ASSERT_TRUE(capture.wait_until_fed(30s));
  EXPECT_TRUE(events_.transcripts.empty());
  (void)(*stream)->stop();
  stream->reset();
  const auto log = finish();

  ASSERT_EQ(events_.segments.size(), 2u);
  const auto timestamp = events_.segments[0]["timestamp"].get<std::uint64_t>();
  EXPECT_EQ(events_.segments[0], segment("You", "piece 1", timestamp));
  EXPECT_EQ(events_.segments[1], segment("You", "piece 2", timestamp));
  ASSERT_EQ(events_.transcripts.size(), 1u);
  EXPECT_EQ(events_.transcripts[0],
            (json{{"segments",
                   {segment("You", "piece 1", timestamp), segment("You", "piece 2", timestamp),
                    segment("You", "piece 3", timestamp)}}}));
  // The mono microphone arrives doubled into stereo, and none of it was dropped.
  EXPECT_EQ(recognizer.samples(), 65 * kSamplesPerSecond);
  EXPECT_EQ(log, (Log{{LogLevel::Info, "[stt] pipeline done \u2014 3 segments emitted"}}));
}

TEST_F(Pipeline, AudioTakenWhilePausedIsNeverSent) {
  LoopbackRecognizer recognizer;
  paused_->store(true);
  start(recognizer.settings());
  feed("mic", 31, 5);
  const auto log = finish();

  EXPECT_EQ(recognizer.requests(), 0);
  EXPECT_TRUE(events_.segments.empty());
  EXPECT_EQ(events_.transcripts, (std::vector<json>{json{{"segments", json::array()}}}));
  EXPECT_EQ(log, (Log{{LogLevel::Info, "[stt] pipeline done \u2014 0 segments emitted"}}));
}

TEST_F(Pipeline, ARecognizerFailureLosesThatBufferOnlyAndTheTranscriptStillComes) {
  LoopbackRecognizer recognizer(0ms, {1});
  start(recognizer.settings());
  feed("system", 61, 9);
  const auto log = finish();

  EXPECT_EQ(events_.segments, (std::vector<json>{segment("Them", "piece 2", 9)}));
  EXPECT_EQ(events_.transcripts[0],
            (json{{"segments", {segment("Them", "piece 2", 9), segment("Them", "piece 3", 9)}}}));
  EXPECT_EQ(log, (Log{{LogLevel::Warn,
                       "[stt] Google STT error 500 Internal Server Error: "
                       "{\"error\":{\"code\":500}}"},
                      {LogLevel::Info, "[stt] pipeline done \u2014 2 segments emitted"}}));
}

TEST_F(Pipeline, TheTranscriptIsOrderedByTimeWithTheMicrophoneLeftoverBeforeTheSystemOne) {
  LoopbackRecognizer recognizer;
  start(recognizer.settings());
  feed("system", 30, 20, 10);
  feed("mic", 0, 20, 10);
  feed("speaker", 0, 1, 10);
  (void)finish();

  EXPECT_EQ(events_.segments, (std::vector<json>{segment("Them", "piece 1", 20)}));
  EXPECT_EQ(events_.transcripts[0],
            (json{{"segments",
                   {segment("Them", "piece 1", 20), segment("You", "piece 2", 20),
                    segment("Them", "piece 3", 20)}}}));
}

TEST_F(Pipeline, SegmentsOfEarlierBuffersComeFirstWhateverTheirOrderOfProduction) {
  LoopbackRecognizer recognizer;
  start(recognizer.settings());
  feed("system", 30, 200);
  feed("mic", 0, 100, 10);
  (void)finish();

  EXPECT_EQ(
      events_.transcripts[0],
      (json{{"segments", {segment("You", "piece 2", 100), segment("Them", "piece 1", 200)}}}));
}

}  // namespace
}  // namespace quvo::stt

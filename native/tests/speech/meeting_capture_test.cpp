// The four meeting-capture commands through their table rows, over a fake capture backend: the
// state table, the key, the capture's failures, the log lines and the poisoned lock.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "shell/core/builder.hpp"
#include "shell/core/ipc/args.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "src/app/dispatch/dispatcher.hpp"
#include "src/app/dispatch/speech_commands.hpp"
#include "src/app/meeting/meeting_capture_state.hpp"
#include "src/audio_capture/audio_capture.hpp"
#include "tests/fakes/core/windowless_app.hpp"
#include "tests/fakes/loopback_http_server.hpp"
#include "tests/fakes/recorded_log.hpp"

namespace quvo::app {
namespace {

using audio_capture::AudioChunk;
using nlohmann::json;
using shell::core::Result;
using tests::HttpRequestSeen;
using tests::HttpResponse;
using tests::LoopbackHttpServer;
using namespace std::chrono_literals;

// A stream that holds its sender as the capture's outputs do, after sending one chunk.
class FakeStream : public audio_capture::StreamHandle {
 public:
  // The chunk is sent while the stream is built, so a capture has something to recognize even when
  // it is stopped at once. Its source "mic" and start 42 come back in the transcript as the
  // speaker "You" and the timestamp 42.
  FakeStream(shell::runtime::Sender<AudioChunk> chunks, std::shared_ptr<std::atomic<int>> stops,
             bool stop_fails)
      : chunks_(std::move(chunks)), stops_(std::move(stops)), stop_fails_(stop_fails) {
    (void)chunks_.try_send({std::vector<float>(960, 0.2f), "mic", 42});
  }
  Result<void> stop() override {
    // Counted before the failure is returned, so a stop that fails is still seen by the tests.
    ++*stops_;
    if (stop_fails_) return shell::core::fail("Failed to stop capture: busy");
    return {};
  }

 private:
  // Held as long as the stream lives: the channel cannot close before the stream is destroyed.
  shell::runtime::Sender<AudioChunk> chunks_;
  // Shared with FakeCapture, because the stream is gone by the time a test reads the count.
  std::shared_ptr<std::atomic<int>> stops_;
  bool stop_fails_;
};

// Stands in for the system's capture. A test sets how the next start ends and then reads how often
// captures were started and stopped.
class FakeCapture : public audio_capture::AudioCapture {
 public:
  enum class Start { Succeed, Fail, Throw };

  Result<std::unique_ptr<audio_capture::StreamHandle>> start_capture(
      shell::runtime::Sender<AudioChunk> chunks) override {
    // Counts attempts, not successes: a start that fails or throws has been counted too.
    ++starts;
    switch (next) {
      case Start::Fail:
        return shell::core::fail("no display found");
      case Start::Throw:
        throw std::runtime_error("capture service crashed");
      case Start::Succeed:
        break;
    }
    return std::unique_ptr<audio_capture::StreamHandle>(
        std::make_unique<FakeStream>(std::move(chunks), stops, stop_fails));
  }

  // Stays as set for all later starts, so a test that wants one failure must put Succeed back.
  Start next = Start::Succeed;
  bool stop_fails = false;
  std::atomic<int> starts{0};
  std::shared_ptr<std::atomic<int>> stops = std::make_shared<std::atomic<int>>(0);
};

// Remembers the key of each recognition request and recognizes "heard".
class KeyRecorder {
 public:
  KeyRecorder() {
    // Each request gets the same answer, whatever its key or audio. The server keeps the requests,
    // and targets() reads them from there.
    server_.respond([](const HttpRequestSeen&) {
      return HttpResponse{200, R"({"results":[{"alternatives":[{"transcript":"heard"}]}]})"};
    });
  }
  std::string base() const { return server_.url(""); }
  // The paths include the query, so the key appears percent-encoded, as it was sent.
  std::vector<std::string> targets() const {
    std::vector<std::string> targets;
    for (const auto& request : server_.requests()) targets.push_back(request.path);
    return targets;
  }

 private:
  LoopbackHttpServer server_;
};

class MeetingCapture : public testing::Test {
 protected:
  MeetingCapture() {
    stt::RecognizerSettings recognizer;
    recognizer.base = recognizer_.base();
    // The rows share capture_ with the test, so changing its fields later still affects the next
    // start.
    rows_ = speech_command_rows({nullptr, capture_, recognizer});
    ::unsetenv("GOOGLE_STT_KEY");
  }
  // Ends a capture that a test left running while the harness and the server still exist, since
  // members are destroyed after this body. With a poisoned lock the command could only answer the
  // error. The guard in the condition is released before the call takes the lock.
  ~MeetingCapture() override {
    if (!state_->lock().is_poisoned()) (void)harness_.call(rows_, "stop_meeting_capture");
  }

  tests::Answer call(const std::string& command, json args = json::object()) {
    return harness_.call(rows_, command, std::move(args));
  }
  tests::Answer start(const std::string& key = "the-key") {
    return call("start_meeting_capture", {{"googleSttKey", key}});
  }
  // The lock is held for this one read. It also gives access when poisoned, which the tests rely
  // on after a backend has thrown.
  CaptureStatus status() { return state_->lock()->capture_status; }
  // Hands out a share of the flag itself, so a test can watch it after the stop and tell one
  // capture's flag from the next one's.
  std::shared_ptr<std::atomic<bool>> pause_flag() { return state_->lock()->paused; }
  // A start whose backend throws leaves the lock poisoned; the call answers the exception.
  void poison_the_lock() {
    capture_->next = FakeCapture::Start::Throw;
    auto thrown = start();
    EXPECT_TRUE(thrown.is_error());
    EXPECT_EQ(thrown.text, "capture service crashed");
    EXPECT_TRUE(state_->lock().is_poisoned());
  }

  // Waits for the transcript of the capture that was just stopped.
  json transcript() {
    // If no transcript arrives, the null JSON below makes the caller's comparison fail, where
    // back() on an empty vector would be undefined.
    EXPECT_TRUE(harness_.pump_until([&] { return !transcripts_.empty(); }));
    return transcripts_.empty() ? json() : transcripts_.back();
  }

  // The application manages this same object, so the tests see what the commands change. It must
  // stay above harness_, whose initializer reads it.
  std::shared_ptr<MeetingCaptureState> state_ = std::make_shared<MeetingCaptureState>();
  tests::WindowlessApp harness_{[this] {
    shell::core::Builder builder;
    builder.manage(state_);
    return builder;
  }()};
  std::vector<json> transcripts_;
  std::uint32_t listening_ = harness_.handle().listen(
      "meeting_transcript_ready", [this](const json& payload) { transcripts_.push_back(payload); });
  std::shared_ptr<FakeCapture> capture_ = std::make_shared<FakeCapture>();
  KeyRecorder recognizer_;
  std::vector<shell::core::Command> rows_;
};

// One row of the state table: the command given in one state, its answer and the state it leaves
// behind.
struct Transition {
  CaptureStatus from;
  const char* command;
  const char* answer;  // "null", or the error text
  CaptureStatus to;
};

std::string name_of(CaptureStatus status) {
  return std::string(capture_status_text(status));
}

class CaptureStateTable : public MeetingCapture, public testing::WithParamInterface<Transition> {};

TEST_P(CaptureStateTable, MovesAndAnswersAsTheTableSays) {
  const auto& row = GetParam();
  // The starting state is reached through the commands themselves. Paused needs both steps, a
  // start and then a pause, so the two conditions are not alternatives.
  if (row.from != CaptureStatus::Idle) {
    ASSERT_EQ(start().text, "null");
  }
  if (row.from == CaptureStatus::Paused) {
    ASSERT_EQ(call("pause_meeting_capture").text, "null");
  }
  ASSERT_EQ(status(), row.from);
  // Reaching Capturing or Paused has already used one start, so only the difference from here on
  // counts.
  const int starts = capture_->starts;

  // Only the start needs an argument; the key is given so that the state alone decides the answer.
  auto answer = std::string(row.command) == "start_meeting_capture" ? start() : call(row.command);
  EXPECT_EQ(answer.text, row.answer);
  EXPECT_EQ(answer.is_error(), std::string(row.answer) != "null");
  EXPECT_EQ(status(), row.to);
  // The flag must agree with the state after refused commands as well, and be cleared by a stop
  // from Paused.
  EXPECT_EQ(pause_flag()->load(), row.to == CaptureStatus::Paused);
  // Resuming also ends in Capturing but continues the running capture: Paused to Capturing adds 0
  // starts, Idle to Capturing adds 1.
  const bool is_new_capture = row.from == CaptureStatus::Idle && row.to == CaptureStatus::Capturing;
  EXPECT_EQ(capture_->starts - starts, is_new_capture ? 1 : 0);
}

// Four commands in three states make twelve rows. Stopping answers null even when idle, while the
// other commands refuse a state that does not fit them.
INSTANTIATE_TEST_SUITE_P(
    AllCommandsInAllStates, CaptureStateTable,
    testing::Values(
        Transition{CaptureStatus::Idle, "start_meeting_capture", "null", CaptureStatus::Capturing},
        Transition{CaptureStatus::Capturing, "start_meeting_capture", "Already capturing",
                   CaptureStatus::Capturing},
        Transition{CaptureStatus::Paused, "start_meeting_capture", "Already capturing",
                   CaptureStatus::Paused},
        Transition{CaptureStatus::Idle, "stop_meeting_capture", "null", CaptureStatus::Idle},
        Transition{CaptureStatus::Capturing, "stop_meeting_capture", "null", CaptureStatus::Idle},
        Transition{CaptureStatus::Paused, "stop_meeting_capture", "null", CaptureStatus::Idle},
        Transition{CaptureStatus::Idle, "pause_meeting_capture", "Not currently capturing",
                   CaptureStatus::Idle},
        Transition{CaptureStatus::Capturing, "pause_meeting_capture", "null",
                   CaptureStatus::Paused},
        Transition{CaptureStatus::Paused, "pause_meeting_capture", "Not currently capturing",
                   CaptureStatus::Paused},
        Transition{CaptureStatus::Idle, "resume_meeting_capture", "Not currently paused",
                   CaptureStatus::Idle},
        Transition{CaptureStatus::Capturing, "resume_meeting_capture", "Not currently paused",
                   CaptureStatus::Capturing},
        Transition{CaptureStatus::Paused, "resume_meeting_capture", "null",
                   CaptureStatus::Capturing}),
    [](const testing::TestParamInfo<Transition>& info) {
      // Each pair of state and command occurs once, which keeps the names unique as GoogleTest
      // requires.
      return name_of(info.param.from) + "_" + info.param.command;
    });

TEST_F(MeetingCapture, StartAndStopLogTheirLinesAndTheTranscriptFollowsTheStop) {
  tests::RecordedLog log;
  EXPECT_EQ(start().text, "null");
  EXPECT_EQ(call("stop_meeting_capture").text, "null");
  // The second stop finds nothing running: it still answers null, and the stream's count below
  // stays at 1.
  EXPECT_EQ(call("stop_meeting_capture").text, "null");
  const auto lines = log.lines();
  ASSERT_GE(lines.size(), 2u);
  using shell::runtime::LogLevel;
  EXPECT_EQ(lines[0], (tests::RecordedLog::Line{LogLevel::Info, "[meeting] capture started"}));
  EXPECT_EQ(lines[1], (tests::RecordedLog::Line{LogLevel::Info, "[meeting] capture stopped"}));
  EXPECT_EQ(*capture_->stops, 1);
  // Traced from the fakes: the chunk's "mic" becomes "You", its 42 the timestamp, and "heard" is
  // the server's fixed answer.
  EXPECT_EQ(transcript(),
            (json{{"segments", {{{"speaker", "You"}, {"text", "heard"}, {"timestamp", 42}}}}}));
}

TEST_F(MeetingCapture, TheKeyIsTheArgumentOrElseTheEnvironmentsPassedOnUnchanged) {
  // Set before the first start too, so that start shows the argument winning over the environment.
  ASSERT_EQ(::setenv("GOOGLE_STT_KEY", "from the environment", 1), 0);
  ASSERT_EQ(start(" given ").text, "null");
  ASSERT_EQ(call("stop_meeting_capture").text, "null");
  (void)transcript();
  // Without this the next transcript() would return at once with the first capture's result, and
  // the second request might not have been made yet.
  transcripts_.clear();
  ASSERT_EQ(start("").text, "null");
  ASSERT_EQ(call("stop_meeting_capture").text, "null");
  (void)transcript();
  EXPECT_EQ(recognizer_.targets(),
            (std::vector<std::string>{"/v1/speech:recognize?key=%20given%20",
                                      "/v1/speech:recognize?key=from%20the%20environment"}));
}

TEST_F(MeetingCapture, WithoutAKeyNothingStarts) {
  // Unset, empty and not valid UTF-8 all count as no key. The cast gives the list one element
  // type, which a bare nullptr would prevent.
  for (const char* value : {static_cast<const char*>(nullptr), "", "\xFF\xFE"}) {
    if (value)
      ASSERT_EQ(::setenv("GOOGLE_STT_KEY", value, 1), 0);
    else
      ::unsetenv("GOOGLE_STT_KEY");
    auto answer = start("");
    EXPECT_TRUE(answer.is_error());
    EXPECT_EQ(answer.text, "Google STT key not configured");
  }
  EXPECT_EQ(capture_->starts, 0);
  EXPECT_EQ(status(), CaptureStatus::Idle);
}

TEST_F(MeetingCapture, ACaptureThatCannotStartAnswersItsTextAndLeavesEverythingAsItWas) {
  // Kept to compare the pointer, not the value: a failed start must leave the same flag in place,
  // not a new one that is also false.
  const auto flag = pause_flag();
  capture_->next = FakeCapture::Start::Fail;
  tests::RecordedLog log;
  auto answer = start();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, "no display found");
  EXPECT_EQ(status(), CaptureStatus::Idle);
  EXPECT_EQ(pause_flag(), flag);
  // This guard holds the lock until the test body ends, so status() and pause_flag(), which lock
  // as well, have to come before it.
  auto inner = state_->lock();
  EXPECT_FALSE(inner->stream || inner->chunk_tx || inner->pipeline);
}

TEST_F(MeetingCapture, PauseThenStopLeavesTheTasksFlagClearedAndAFailedStreamStopIsIgnored) {
  // Must precede the start, because the stream copies the setting when it is built.
  capture_->stop_fails = true;
  ASSERT_EQ(start().text, "null");
  const auto flag = pause_flag();
  ASSERT_EQ(call("pause_meeting_capture").text, "null");
  EXPECT_TRUE(flag->load());
  EXPECT_EQ(call("stop_meeting_capture").text, "null");
  // The stop clears the very flag the capture was started with; a fresh one put in its place would
  // leave this one true.
  EXPECT_FALSE(flag->load());
  EXPECT_EQ(*capture_->stops, 1);
  auto inner = state_->lock();
  EXPECT_FALSE(inner->stream || inner->chunk_tx || inner->pipeline);
}

TEST_F(MeetingCapture, EachStartGetsAFreshFlagAndANewCaptureMayStartWhileTheLastFinishes) {
  ASSERT_EQ(start().text, "null");
  // Holding the first flag keeps its memory in use, so the second cannot get the same address and
  // the comparison means something.
  const auto first = pause_flag();
  ASSERT_EQ(call("stop_meeting_capture").text, "null");
  // No transcript is awaited in between, so the first capture may still be at its recognition when
  // the second begins.
  ASSERT_EQ(start().text, "null");
  EXPECT_NE(pause_flag(), first);
  EXPECT_EQ(status(), CaptureStatus::Capturing);
  ASSERT_EQ(call("stop_meeting_capture").text, "null");
  EXPECT_TRUE(harness_.pump_until([&] { return transcripts_.size() == 2; }));
}

TEST_F(MeetingCapture, AMissingKeyArgumentIsTheArgumentErrorAndStartsNothing) {
  // Goes past start(), which would always supply a key.
  auto answer = call("start_meeting_capture", json::object());
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(
      answer.text,
      shell::core::Args("start_meeting_capture", json::object()).string("googleSttKey").error());
  EXPECT_EQ(capture_->starts, 0);
}

TEST_F(MeetingCapture, ABackendThatThrowsPoisonsTheLockForEveryCommand) {
  poison_the_lock();
  // The backend would work again, so an error from here on can only come from the lock.
  capture_->next = FakeCapture::Start::Succeed;
  for (const char* command : {"start_meeting_capture", "stop_meeting_capture",
                              "pause_meeting_capture", "resume_meeting_capture"}) {
    // With a key given, the start cannot fail over its argument instead. The other three get the
    // same arguments and still answer the lock's error.
    auto answer = call(command, {{"googleSttKey", "the-key"}});
    EXPECT_TRUE(answer.is_error()) << command;
    EXPECT_EQ(answer.text, kPoisonedLock) << command;
  }
  // The one start is the throwing one; the later start command was refused before it reached the
  // backend.
  EXPECT_EQ(capture_->starts, 1);
  EXPECT_EQ(status(), CaptureStatus::Idle);
}

TEST_F(MeetingCapture, TheStatusOfAPoisonedLockIsIdle) {
  poison_the_lock();
  // The application's own dispatcher answers the status from the same managed state.
  tests::RecordedReply recorded;
  shell::core::Invoke status_call{
      "get_capture_status", json::object(), {"main", "main", true}, recorded.reply()};
  auto app = harness_.handle();
  const auto handle_invoke = make_dispatcher(platform_command_seams());
  ASSERT_TRUE(handle_invoke(status_call, app)) << "get_capture_status is not in the table";
  auto answer = recorded.wait();
  ASSERT_TRUE(answer);
  // The answer is JSON text, so the quotes belong to it.
  EXPECT_EQ(answer->text, "\"idle\"");
}

}  // namespace
}  // namespace quvo::app

// speak_text, stop_speech and the settings pane, with a folder of fake tools that record
// what they were started with: `say` speaks until it is ended, `kill` passes on to the real one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "shell/core/ipc/args.hpp"
#include "src/app/dispatch/speech_commands.hpp"
#include "src/audio_capture/screen_recording_settings.hpp"
#include "tests/fakes/core/windowless_app.hpp"

namespace quvo::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

// Each run leaves <tool>.<pid> holding its pid and then its arguments, each followed by NUL.
constexpr const char* kFakeSay = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\0' "$$" "$@" > "$dir/say.$$.part" && mv "$dir/say.$$.part" "$dir/say.$$"
if [ "$2" = "ends by itself" ]; then exit 0; fi
# Takes a moment to fall silent when ended, as a speaker finishing its sound does.
sleep 30 &
sleeper=$!
trap 'kill "$sleeper"; sleep 0.3; exit 0' TERM
wait "$sleeper"
)";
// The exec lets the real kill take the shell's place, so its exit status reaches the caller. The
// record is complete before any signal goes out.
constexpr const char* kFakeKill = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\0' "$$" "$@" > "$dir/kill.$$.part" && mv "$dir/kill.$$.part" "$dir/kill.$$"
exec /bin/kill "$@"
)";
// Only records its arguments; nothing is really opened.
constexpr const char* kFakeOpen = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\0' "$$" "$@" > "$dir/open.$$.part" && mv "$dir/open.$$.part" "$dir/open.$$"
)";

// A record file read back: who ran and with what.
struct ToolRun {
  std::string pid;
  std::vector<std::string> args;
};

void write_tool(const fs::path& path, const char* script) {
  // The stream is a temporary, closed at the end of this statement. A script still open for
  // writing might not be allowed to start.
  std::ofstream(path) << script;
  fs::permissions(path, fs::perms::owner_all);
}

// The tools are written once for the suite, while each test clears the records it caused. A test
// can therefore count runs from zero.
class Speech : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tools_ =
        new fs::path(fs::path(testing::TempDir()) / ("speech-tools-" + std::to_string(::getpid())));
    // Inside the tools folder, so removing that one removes both. It holds no tools and serves the
    // test in which none can be found.
    no_tools_ = new fs::path(*tools_ / "empty");
    fs::create_directories(*no_tools_);
    write_tool(*tools_ / "say", kFakeSay);
    write_tool(*tools_ / "kill", kFakeKill);
    write_tool(*tools_ / "open", kFakeOpen);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*tools_);
    delete tools_;
    delete no_tools_;
  }

  // Set while no task runs, so no tool start reads the environment meanwhile.
  void SetUp() override { use_tools(*tools_); }
  void TearDown() override {
    (void)harness_.call(rows_, "stop_speech");
    // A dot tells records from tools: "say.123" is removed, "say" stays for the next test.
    for (const auto& entry : fs::directory_iterator(*tools_))
      if (entry.is_regular_file() &&
          entry.path().filename().string().find('.') != std::string::npos)
        fs::remove(entry.path());
    ::unsetenv("QUVO_TOOLS_DIR");
  }

  static void use_tools(const fs::path& folder) {
    ASSERT_EQ(::setenv("QUVO_TOOLS_DIR", folder.c_str(), 1), 0);
  }

  // The runs of `tool` so far, in no particular order.
  static std::vector<ToolRun> runs_of(const std::string& tool) {
    std::vector<ToolRun> runs;
    for (const auto& entry : fs::directory_iterator(*tools_)) {
      const auto name = entry.path().filename().string();
      // Leaves out the tool itself, which has no dot, and records still being written.
      if (!name.starts_with(tool + ".") || name.ends_with(".part")) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      std::stringstream text;
      text << file.rdbuf();
      std::vector<std::string> fields;
      // A record "77", "--", "" yields the pid 77 and two arguments: an empty text still counts as
      // a field, and the last NUL adds none.
      std::string field;
      while (std::getline(text, field, '\0')) fields.push_back(field);
      runs.push_back({fields.at(0), {fields.begin() + 1, fields.end()}});
    }
    return runs;
  }

  // Looks up to 200 times, 25 ms apart, so about five seconds. It then returns what there is, even
  // if too few, and the caller has to check the count.
  static std::vector<ToolRun> wait_for_runs(const std::string& tool, std::size_t count) {
    for (int i = 0; i < 200 && runs_of(tool).size() < count; ++i) std::this_thread::sleep_for(25ms);
    return runs_of(tool);
  }

  static fs::path* tools_;
  static fs::path* no_tools_;
  tests::WindowlessApp harness_;
  std::vector<shell::core::Command> rows_ = speech_command_rows({});
};

fs::path* Speech::tools_ = nullptr;
fs::path* Speech::no_tools_ = nullptr;

class SpokenText : public Speech, public testing::WithParamInterface<std::string> {};

TEST_P(SpokenText, ReachesSayUnchangedAsTheOneArgumentAfterTheEndOfOptions) {
  // Started without waiting, because speak_text answers only once say has ended, and this say goes
  // on until it is told to stop.
  auto speaking = harness_.start(rows_, "speak_text", {{"text", GetParam()}});
  // The stop must not come before say runs, and the record shows that it does.
  auto says = wait_for_runs("say", 1);
  ASSERT_EQ(says.size(), 1u);
  EXPECT_EQ(says[0].args, (std::vector<std::string>{"--", GetParam()}));
  EXPECT_TRUE(runs_of("kill").empty()) << "nothing was being spoken";

  auto stopped = harness_.call(rows_, "stop_speech");
  EXPECT_EQ(stopped.text, "null");
  // Read without polling: the kill must have run by the time stop_speech answers.
  auto kills = runs_of("kill");
  ASSERT_EQ(kills.size(), 1u);
  // The pid is the only argument, so kill sends its default SIGTERM, which the fake say traps.
  EXPECT_EQ(kills[0].args, std::vector<std::string>{says[0].pid});

  auto answer = speaking.wait(10'000);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->is_error());
  EXPECT_EQ(answer->text, "null");
}

INSTANTIATE_TEST_SUITE_P(Texts, SpokenText,
                         testing::Values("Hello there.", "-v Zarvox begins with a hyphen",
                                         "quotes \" ' ; $HOME `id` \\ and\na line break", "",
                                         "\xC3\xA9t\xC3\xA9 \xE2\x80\x94 unicode"));

TEST_F(Speech, ANewPieceEndsTheOneBeingSpokenAndCanItselfStillBeStopped) {
  auto first = harness_.start(rows_, "speak_text", {{"text", "first"}});
  auto first_say = wait_for_runs("say", 1);
  ASSERT_EQ(first_say.size(), 1u);

  auto second = harness_.start(rows_, "speak_text", {{"text", "second"}});
  // Being cut off by a newer piece is no error: the first call answers null like one that
  // finished.
  auto first_answer = first.wait(10'000);
  ASSERT_TRUE(first_answer);
  EXPECT_EQ(first_answer->text, "null");
  auto kills = runs_of("kill");
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].args, std::vector<std::string>{first_say[0].pid});

  // The first piece fell silent only after the second had begun; the second is still recorded.
  ASSERT_EQ(wait_for_runs("say", 2).size(), 2u);
  // Time for a wrongly ended second piece to answer. Left alone, the fake say would go on for 30
  // seconds.
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(second.answers().empty());
  EXPECT_EQ(harness_.call(rows_, "stop_speech").text, "null");
  auto second_answer = second.wait(10'000);
  ASSERT_TRUE(second_answer);
  EXPECT_EQ(second_answer->text, "null");
  // One for each piece. The second shows that the end of the first did not wipe out the record of
  // the newer one.
  EXPECT_EQ(runs_of("kill").size(), 2u);
}

TEST_F(Speech, APieceThatEndsByItselfAnswersNullAndLeavesNothingToStop) {
  // The fake say exits at once for this text, so the call can be waited for here.
  auto answer = harness_.call(rows_, "speak_text", {{"text", "ends by itself"}});
  EXPECT_EQ(answer.text, "null");
  // A finished piece must be forgotten, since its pid may by then belong to another process.
  // Asking twice changes nothing.
  EXPECT_EQ(harness_.call(rows_, "stop_speech").text, "null");
  EXPECT_EQ(harness_.call(rows_, "stop_speech").text, "null");
  EXPECT_TRUE(runs_of("kill").empty());
}

TEST_F(Speech, WithoutSayTheCallFailsWithTheStartErrorAndRecordsNothing) {
  // The tool is kept from being found in both places, the tools folder and PATH; otherwise a say
  // installed on the machine might run.
  use_tools(*no_tools_);
  const char* path = std::getenv("PATH");
  // Copied because the setenv below may invalidate the pointer from getenv.
  const std::string saved = path ? path : "";
  ASSERT_EQ(::setenv("PATH", no_tools_->c_str(), 1), 0);
  auto answer = harness_.call(rows_, "speak_text", {{"text", "anyone?"}});
  // Restored before the checks, so a failing one cannot leave later tests without their PATH.
  ASSERT_EQ(::setenv("PATH", saved.c_str(), 1), 0);
  use_tools(*tools_);

  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, "No such file or directory (os error 2)");
  EXPECT_EQ(harness_.call(rows_, "stop_speech").text, "null");
  EXPECT_TRUE(runs_of("kill").empty());
}

TEST_F(Speech, ATextWithANulByteIsRefusedBeforeAnythingRuns) {
  // A piece is under way so that the test can see whether the refusal disturbs it.
  auto speaking = harness_.start(rows_, "speak_text", {{"text", "still speaking"}});
  ASSERT_EQ(wait_for_runs("say", 1).size(), 1u);

  // The length 3 keeps what follows the NUL; without it the string would end after "a" and be
  // accepted.
  auto refused = harness_.call(rows_, "speak_text", {{"text", std::string("a\0b", 3)}});
  EXPECT_TRUE(refused.is_error());
  EXPECT_EQ(refused.text, "the text contains a NUL byte and cannot be spoken");
  // The text is checked before the current piece is ended: no kill, no second say, and the first
  // call is still unanswered.
  EXPECT_TRUE(runs_of("kill").empty());
  EXPECT_EQ(runs_of("say").size(), 1u);
  EXPECT_TRUE(speaking.answers().empty());
}

TEST_F(Speech, AMissingOrMistypedTextIsTheArgumentErrorAndRunsNothing) {
  for (const json& args : {json::object(), json{{"text", 5}}}) {
    auto answer = harness_.call(rows_, "speak_text", args);
    EXPECT_TRUE(answer.is_error());
    // The expected text comes from the argument reader itself, for the absent text as well as for
    // the number 5.
    EXPECT_EQ(answer.text, shell::core::Args("speak_text", args).string("text").error());
  }
  EXPECT_TRUE(runs_of("say").empty());
}

TEST_F(Speech, TheScreenRecordingSettingsOpenThroughTheOpenTool) {
  audio_capture::open_screen_recording_settings();
  // The record may appear after the function has returned, so it is waited for.
  auto opens = wait_for_runs("open", 1);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].args,
            std::vector<std::string>{"x-apple.systempreferences:com.apple.preference.security?"
                                     "Privacy_ScreenCapture"});
}

}  // namespace
}  // namespace quvo::app

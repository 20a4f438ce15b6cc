// The stand-in `say`: hands the text to espeak-ng in its own process, or, without espeak-ng or a
// sound output for it, waits as long as the text would take to speak.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "shell/runtime/child.hpp"
#include "shell/runtime/process.hpp"

namespace quvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kSay = std::string(QUVO_SOURCE_ROOT) + "/native/src/platform/tools/say";

class SayStandIn : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("say-stand-in-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The few programs the stand-in needs besides the shell's own commands.
    for (const char* tool : {"wc", "sleep", "dirname"}) {
      const auto target = fs::path("/usr/bin") / tool;
      fs::create_symlink(fs::exists(target) ? target : fs::path("/bin") / tool, folder_ / tool);
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  shell::runtime::SpawnOptions with_path_of_folder() const {
    return {.environment = {{"PATH", folder_.string()}}};
  }

  void add_tool(const std::string& name, const std::string& script) {
    std::ofstream(folder_ / name) << "#!/bin/sh\n" << script << "\n";
    fs::permissions(folder_ / name, fs::perms::owner_all);
  }
  // A fake espeak-ng that leaves its pid and arguments in "spoken", each followed by NUL.
  void add_recording_espeak() {
    add_tool("espeak-ng", "printf '%s\\0' \"$$\" \"$@\" > \"$(dirname \"$0\")/spoken\"");
  }
  // The sound server's answer to `pactl info`.
  void add_sound_server(bool is_answering) {
    add_tool("pactl", is_answering ? "exit 0" : "exit 1");
  }

  fs::path folder_;
};

TEST_F(SayStandIn, BecomesEspeakWithTheTextAfterTheEndOfOptions) {
  add_recording_espeak();
  add_sound_server(true);

  auto say = shell::runtime::Child::start({kSay, "--", "-x \"hi\"; $HOME"}, with_path_of_folder());
  ASSERT_TRUE(say) << say.error();
  auto status = say->wait();
  ASSERT_TRUE(status && status->is_success());

  std::ifstream spoken(folder_ / "spoken", std::ios::binary);
  std::stringstream text;
  text << spoken.rdbuf();
  // Same process: a SIGTERM to the pid the caller recorded silences espeak-ng itself.
  EXPECT_EQ(text.str(), std::to_string(say->pid()) + std::string("\0--\0-x \"hi\"; $HOME\0", 19));
}

// Without espeak-ng, or with one that finds no sound output (it then says nothing and ends at once,
// successfully), the stand-in still takes the text's time, so the caller stays paced.
enum class Voice { NoEspeak, EspeakWithoutSoundOutput };

class SilentSay : public SayStandIn, public testing::WithParamInterface<Voice> {};

TEST_P(SilentSay, WaitsAsLongAsTheTextTakesToSpeak) {
  if (GetParam() == Voice::EspeakWithoutSoundOutput) {
    add_recording_espeak();
    add_sound_server(false);
  }
  const auto start = std::chrono::steady_clock::now();
  // Seven words at 175 a minute: 2.4 seconds.
  auto ran =
      shell::runtime::run({kSay, "--", "one two three four five six seven"}, with_path_of_folder());
  ASSERT_TRUE(ran) << ran.error();
  EXPECT_TRUE(ran->status.is_success()) << ran->stderr_text;
  EXPECT_GE(std::chrono::steady_clock::now() - start, 2400ms);
  EXPECT_FALSE(fs::exists(folder_ / "spoken"));
}

INSTANTIATE_TEST_SUITE_P(Voices, SilentSay,
                         testing::Values(Voice::NoEspeak, Voice::EspeakWithoutSoundOutput),
                         [](const testing::TestParamInfo<Voice>& info) {
                           return info.param == Voice::NoEspeak ? "NoEspeak"
                                                                : "EspeakWithoutSoundOutput";
                         });

TEST_F(SayStandIn, WithoutEspeakASigtermEndsTheWait) {
  auto say = shell::runtime::Child::start({kSay, "--", std::string(200, 'w') + " and more words"},
                                          with_path_of_folder());
  ASSERT_TRUE(say) << say.error();
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(say->kill(SIGTERM));
  auto status = say->wait();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->signal, SIGTERM);
}

TEST_F(SayStandIn, AnEmptyTextEndsAtOnce) {
  auto ran = shell::runtime::run({kSay, "--", ""}, with_path_of_folder(), 5s);
  ASSERT_TRUE(ran) << ran.error();
  EXPECT_TRUE(ran->status.is_success());
}

}  // namespace
}  // namespace quvo

// The stand-in `say`: hands the text to espeak-ng in its own process, or without espeak-ng waits
// as long as the text would take to speak.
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

  fs::path folder_;
};

TEST_F(SayStandIn, BecomesEspeakWithTheTextAfterTheEndOfOptions) {
  std::ofstream(folder_ / "espeak-ng")
      << "#!/bin/sh\nprintf '%s\\0' \"$$\" \"$@\" > \"$(dirname \"$0\")/spoken\"\n";
  fs::permissions(folder_ / "espeak-ng", fs::perms::owner_all);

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

TEST_F(SayStandIn, WithoutEspeakWaitsAsLongAsTheTextTakesToSpeak) {
  const auto start = std::chrono::steady_clock::now();
  // Seven words at 175 a minute: 2.4 seconds.
  auto ran =
      shell::runtime::run({kSay, "--", "one two three four five six seven"}, with_path_of_folder());
  ASSERT_TRUE(ran) << ran.error();
  EXPECT_TRUE(ran->status.is_success()) << ran->stderr_text;
  EXPECT_GE(std::chrono::steady_clock::now() - start, 2400ms);
}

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

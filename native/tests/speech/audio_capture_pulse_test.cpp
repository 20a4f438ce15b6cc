// The PulseAudio capture against a private sound server: the sink's monitor is the system sound,
// the default source the microphone, and each arrives as 48 kHz stereo.
#include "src/audio_capture/audio_capture_pulse.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/runtime/child.hpp"
#include "src/audio_capture/capture_failures.hpp"
#include "src/platform/screen_recording_permission.hpp"

namespace quvo::audio_capture {
namespace {

using namespace std::chrono_literals;

// Answers the permission question with fixed values and counts the requests, so the capture can be
// tested without a real prompt. The suite starts one private PulseAudio server and points
// PULSE_SERVER at it; each test then makes a capture, starts it with a channel's sender and reads
// chunks from the receiver. The tones differ in pitch, so counting sign changes tells which source
// a chunk really came from. Tests that need another server change PULSE_SERVER and put it back, as
// the variable is shared by the whole process.
class Permission : public platform::ScreenRecordingPermission {
 public:
  Permission(bool granted, bool granted_on_request)
      : granted_(granted), granted_on_request_(granted_on_request) {}
  bool is_granted() override { return granted_; }
  bool request() override {
    ++requests;
    return granted_on_request_;
  }
  int requests = 0;

 private:
  bool granted_, granted_on_request_;
};

// A pulseaudio of a test's own in `folder`, with `modules` loaded; its socket is folder/native.
shell::core::Result<shell::runtime::Child> start_sound_server(
    const std::filesystem::path& folder, const std::vector<std::string>& modules) {
  std::filesystem::create_directories(folder);
  // With -n the default startup script is skipped, so only the modules named here are loaded. The
  // idle setting keeps the server up while no client is connected, and without a pid file several
  // servers can run side by side.
  std::vector<std::string> argv = {
      "pulseaudio",
      "--daemonize=no",
      "-n",
      "--exit-idle-time=-1",
      "--use-pid-file=no",
      "--disable-shm=yes",
      "--log-target=stderr",
      "--log-level=error",
      "-L",
      "module-native-protocol-unix socket=" + (folder / "native").string()};
  // Modules load in the order given, so a sink must come before the tone that plays into it. Each
  // string is one argument, module name and options together.
  for (const auto& module : modules) argv.insert(argv.end(), {"-L", module});
  auto started = shell::runtime::Child::start(
      argv,
      // Off the session bus, whose one server name another test's server may hold.
      {.environment = {{"HOME", folder.string()},
                       {"XDG_RUNTIME_DIR", folder.string()},
                       {"XDG_CONFIG_HOME", folder.string()},
                       {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}}});
  if (!started) return started.failure();
  // Waits up to ten seconds for the socket. The child is returned even if the socket never
  // appears, so a caller that depends on it has to check.
  for (int i = 0; i < 100 && !std::filesystem::exists(folder / "native"); ++i)
    std::this_thread::sleep_for(100ms);
  return started;
}

// Waiting after the signal makes sure the process is gone before its folder is removed.
void stop_sound_server(shell::runtime::Child& server) {
  (void)server.kill(SIGTERM);
  (void)server.wait();
}

// A sound server of this suite's own: a sink with an 880 Hz tone playing into it, and a 440 Hz
// tone as the default source.
class PulseCapture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::filesystem::path(std::filesystem::path(testing::TempDir()) /
                                        ("pulse-" + std::to_string(::getpid())));
    auto started = start_sound_server(
        *folder_, {"module-null-sink sink_name=meeting_speakers",
                   "module-sine sink=meeting_speakers frequency=880",
                   "module-sine-source source_name=meeting_microphone frequency=440"});
    ASSERT_TRUE(started) << "pulseaudio (scripts/setup installs it): " << started.error();
    // Kept before the next assertions, so that the teardown stops the server even if one of them
    // fails.
    server_ = new shell::runtime::Child(std::move(*started));
    ASSERT_EQ(::setenv("PULSE_SERVER", ("unix:" + (*folder_ / "native").string()).c_str(), 1), 0);
    ASSERT_TRUE(std::filesystem::exists(*folder_ / "native")) << "the sound server did not start";
  }

  // A server that did not start fails each test rather than leaving it unrun.
  void SetUp() override {
    ASSERT_TRUE(server_ && std::filesystem::exists(*folder_ / "native"))
        << "no sound server for the test";
  }

  static void TearDownTestSuite() {
    // Stays null when the server could not be started; the folder is removed either way.
    if (server_) {
      stop_sound_server(*server_);
      delete server_;
      server_ = nullptr;
    }
    ::unsetenv("PULSE_SERVER");
    std::filesystem::remove_all(*folder_);
    delete folder_;
  }

  static std::filesystem::path* folder_;
  static shell::runtime::Child* server_;
};

std::filesystem::path* PulseCapture::folder_ = nullptr;
shell::runtime::Child* PulseCapture::server_ = nullptr;

// Sign changes per frame of the left channel: twice the tone's frequency over the sample rate.
double crossings_per_frame(const std::vector<float>& stereo) {
  int crossings = 0;
  for (std::size_t i = 2; i < stereo.size(); i += 2) {
    // Steps through the left samples only, at even positions. A sine changes sign twice per
    // period, so 880 Hz gives 1760 changes per second, or about 0.037 for each of 48,000 frames.
    if ((stereo[i - 2] < 0) != (stereo[i] < 0)) ++crossings;
  }
  // Fewer than four samples hold no two frames to compare, and an empty vector would divide by
  // zero.
  return stereo.size() < 4 ? 0.0 : crossings / (stereo.size() / 2.0);
}

TEST_F(PulseCapture, TheSinksMonitorIsTheSystemSoundAndTheDefaultSourceTheMicrophone) {
  auto capture = make_pulse_capture(std::make_unique<Permission>(true, true));
  auto channel = shell::runtime::bounded<AudioChunk>(256);
  auto stream = capture->start_capture(channel.sender);
  ASSERT_TRUE(stream) << stream.error();

  std::vector<float> system, mic;
  std::optional<std::uint64_t> start;
  bool is_one_start = true;
  const auto end = std::chrono::steady_clock::now() + 10s;
  // 96,000 samples are one second of 48 kHz stereo. Both sources must reach that, and the deadline
  // ends the loop if one stays silent.
  while ((system.size() < 96'000 || mic.size() < 96'000) &&
         std::chrono::steady_clock::now() < end) {
    auto received = channel.receiver.recv_for(1s);
    if (!received.has_value()) continue;
    auto& chunk = *received.value;
    EXPECT_EQ(chunk.samples.size() % 2, 0u);
    if (!start) start = chunk.start_secs;
    is_one_start = is_one_start && chunk.start_secs == *start;
    auto& into = chunk.source == "system" ? system : mic;
    into.insert(into.end(), chunk.samples.begin(), chunk.samples.end());
  }
  EXPECT_TRUE((*stream)->stop());
  stream->reset();
  channel.sender.reset();
  // Drains what is still queued. The loop ends only when no sender is left, so it also shows that
  // the stopped stream gave up its own.
  while (channel.receiver.recv()) {
  }

  ASSERT_GE(system.size(), 96'000u);
  ASSERT_GE(mic.size(), 96'000u);
  EXPECT_TRUE(is_one_start);
  // 880 Hz on the speakers, 440 Hz at the microphone: at 48 kHz, 0.037 and 0.018 per frame.
  EXPECT_NEAR(crossings_per_frame(system), 2 * 880 / 48'000.0, 0.005);
  // The tolerance of 0.005 is well below the 0.018 between the two tones, so swapped sources would
  // fail.
  EXPECT_NEAR(crossings_per_frame(mic), 2 * 440 / 48'000.0, 0.005);
}

TEST_F(PulseCapture, APermissionRefusedOnRequestFailsWithItsTextAndStartsNothing) {
  auto permission = std::make_unique<Permission>(false, false);
  // The capture takes ownership of the permission. This pointer stays usable because the capture
  // lives until the end of the test.
  auto* asked = permission.get();
  auto capture = make_pulse_capture(std::move(permission));
  auto channel = shell::runtime::bounded<AudioChunk>(4);
  auto stream = capture->start_capture(std::move(channel.sender));
  ASSERT_FALSE(stream);
  EXPECT_EQ(stream.error(), kScreenRecordingPermissionRequired);
  EXPECT_EQ(asked->requests, 1);
  EXPECT_FALSE(channel.receiver.recv().has_value());
}

// Not granted at first but granted when asked, so the start has to go on after the request. One
// chunk is proof enough that sound flows.
TEST_F(PulseCapture, APermissionGrantedOnRequestStartsTheCapture) {
  auto capture = make_pulse_capture(std::make_unique<Permission>(false, true));
  auto channel = shell::runtime::bounded<AudioChunk>(256);
  auto stream = capture->start_capture(channel.sender);
  ASSERT_TRUE(stream) << stream.error();
  EXPECT_TRUE(channel.receiver.recv_for(5s).has_value());
  EXPECT_TRUE((*stream)->stop());
}

// Without a microphone the server's default source is the speakers' monitor, which must not be
// heard a second time as the user.
TEST_F(PulseCapture, AMonitorAsTheDefaultSourceIsNoMicrophone) {
  // Lies inside the suite's folder, so the suite's teardown removes it as well.
  const auto folder = *folder_ / "no-microphone";
  auto server = start_sound_server(folder, {"module-null-sink sink_name=meeting_speakers",
                                            "module-sine sink=meeting_speakers frequency=880"});
  ASSERT_TRUE(server) << server.error();
  // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
  const std::string suite_server = std::getenv("PULSE_SERVER");
  ASSERT_EQ(::setenv("PULSE_SERVER", ("unix:" + (folder / "native").string()).c_str(), 1), 0);
  auto capture = make_pulse_capture(std::make_unique<Permission>(true, true));
  auto channel = shell::runtime::bounded<AudioChunk>(256);
  auto stream = capture->start_capture(channel.sender);
  // Put back before the assertion on the stream, since a failed assertion leaves the test at once
  // and later tests would look for the wrong server. The stream started above goes on with the
  // server it connected to.
  ASSERT_EQ(::setenv("PULSE_SERVER", suite_server.c_str(), 1), 0);
  ASSERT_TRUE(stream) << stream.error();

  std::size_t system_samples = 0;
  std::vector<std::string> other_sources;
  const auto end = std::chrono::steady_clock::now() + 10s;
  // Listens until a full second of system sound has come, which gives a wrongly opened microphone
  // time to show up among the chunks.
  while (system_samples < 96'000 && std::chrono::steady_clock::now() < end) {
    auto received = channel.receiver.recv_for(1s);
    if (!received.has_value()) continue;
    if (received.value->source == "system")
      system_samples += received.value->samples.size();
    else
      other_sources.push_back(received.value->source);
  }
  EXPECT_TRUE((*stream)->stop());
  stream->reset();
  stop_sound_server(*server);
  EXPECT_GE(system_samples, 96'000u);
  // The message is built only when the check fails, so the first element is read only if there is
  // one.
  EXPECT_TRUE(other_sources.empty()) << other_sources.size() << " chunks of " << other_sources[0];
}

// The address names a socket that does not exist, and the error text is still PulseAudio's
// "Connection refused". The variable is restored before anything is asserted about the stream.
TEST_F(PulseCapture, NoSoundServerFailsTheStart) {
  const std::string server = std::getenv("PULSE_SERVER");
  ASSERT_EQ(::setenv("PULSE_SERVER", "unix:/nonexistent/native", 1), 0);
  auto capture = make_pulse_capture(std::make_unique<Permission>(true, true));
  auto channel = shell::runtime::bounded<AudioChunk>(4);
  auto stream = capture->start_capture(std::move(channel.sender));
  ASSERT_EQ(::setenv("PULSE_SERVER", server.c_str(), 1), 0);
  ASSERT_FALSE(stream);
  EXPECT_EQ(stream.error(), "Failed to start capture: Connection refused");
  EXPECT_FALSE(channel.receiver.recv().has_value());
}

}  // namespace
}  // namespace quvo::audio_capture

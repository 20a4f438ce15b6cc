// Meeting transcription costs: encoding one 30-second recognizer request, and the CPU that
// capture and transcription take while a meeting is captured at real-time pace.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/builder.hpp"
#include "shell/core/main_context.hpp"
#include "src/audio_capture/audio_capture_file.hpp"
#include "src/stt/pipeline.hpp"
#include "src/stt/recognizer_request.hpp"

namespace {

using namespace quvo;
using namespace std::chrono_literals;

// Generates noise as audio and uses it in two measurements: building one recognizer request, and
// running capture and pipeline together on a file of samples. The second compares the CPU time of
// the whole process with elapsed time. The fixed seed gives each run the same samples.
std::vector<float> noise(std::size_t count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> level(-1.0f, 1.0f);
  std::vector<float> samples(count);
  for (auto& sample : samples) sample = level(random);
  return samples;
}

void BM_RecognizerRequestThirtySecondsStereo(benchmark::State& state) {
  // Thirty seconds at 96,000 floats a second, the rate the feed file below also uses.
  const auto samples = noise(2'880'000);
  for (auto _ : state) benchmark::DoNotOptimize(stt::recognizer_request_body(samples));
}
BENCHMARK(BM_RecognizerRequestThirtySecondsStereo)->Unit(benchmark::kMillisecond);

// Events go nowhere: no page is attached.
class InlineMainContext : public shell::core::MainContext {
 public:
  // Runs the job at once on the calling thread, whichever that is, so nothing waits for an event
  // loop that this program does not run.
  void post(std::function<void()> job) override { job(); }
  bool is_main_thread() const override { return true; }
};

// User plus system time of all threads in the process, so work on the pipeline's thread counts as
// well.
std::chrono::microseconds cpu_time() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto micros = [](const timeval& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
  };
  return std::chrono::duration_cast<std::chrono::microseconds>(micros(usage.ru_utime) +
                                                               micros(usage.ru_stime));
}

// Both sources fed from files at real time into the pipeline; the recognizer is unreachable, so
// what is measured is capturing and collecting.
void BM_CaptureAndPipelineCpuShareAtRealTime(benchmark::State& state) {
  const auto seconds = static_cast<std::size_t>(state.range(0));
  const auto path = std::filesystem::temp_directory_path() /
                    ("quvo-bench-" + std::to_string(::getpid()) + ".f32");
  {
    // The scope frees the samples before measuring starts, and the temporary stream closes the
    // file at the end of its statement. For 35 seconds that is 3,360,000 floats, or 13,440,000
    // bytes at four bytes each.
    const auto samples = noise(seconds * 96'000);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(float)));
  }
  InlineMainContext main;
  shell::core::App app(
      shell::core::Builder{}, nullptr,
      [](std::string_view, const shell::core::Caller&) { return false; }, main);
  stt::RecognizerSettings unreachable;
  unreachable.base = "http://127.0.0.1:9";

  for (auto _ : state) {
    audio_capture::FileFedCapture capture(
        {.system = audio_capture::FileFeed{path, 2}, .mic = audio_capture::FileFeed{path, 2}});
    auto channel = shell::runtime::bounded<audio_capture::AudioChunk>(256);
    auto paused = std::make_shared<std::atomic<bool>>(false);
    const auto cpu_before = cpu_time();
    const auto wall_before = std::chrono::steady_clock::now();
    auto stream = capture.start_capture(channel.sender);
    if (!stream) {
      // Leaves by `break`, not `return`, so that the temporary file is still removed below.
      state.SkipWithError(stream.error().c_str());
      break;
    }
    // The thread takes over the receiver, which is why the lambda is mutable, but borrows `app`;
    // the join below ends the thread before `app` goes away.
    std::thread pipeline(
        [&app, receiver = std::move(channel.receiver), paused, unreachable]() mutable {
          stt::run_stt_pipeline(shell::core::AppHandle(app), std::move(receiver), "bench", paused,
                                unreachable);
        });
    // The limit leaves room beyond real time: 35 seconds of audio may take up to 75.
    capture.wait_until_fed(std::chrono::seconds(seconds * 2 + 5));
    (void)(*stream)->stop();
    // The stream and this function's own sender are let go before the join, so that no sending end
    // is held here while waiting for the pipeline to finish.
    stream->reset();
    channel.sender.reset();
    pipeline.join();
    const auto wall = std::chrono::steady_clock::now() - wall_before;
    const auto cpu = cpu_time() - cpu_before;
    // A share of one core: 3.5 CPU seconds over 35 elapsed give 10, and several busy threads can
    // pass 100.
    state.counters["cpu_percent"] = 100.0 * std::chrono::duration<double>(cpu).count() /
                                    std::chrono::duration<double>(wall).count();
  }
  std::filesystem::remove(path);
}
// The argument is the length of the audio in seconds. One iteration already lasts about that long,
// so the count is fixed, and elapsed time is what gets reported.
BENCHMARK(BM_CaptureAndPipelineCpuShareAtRealTime)
    ->Arg(35)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

// Two PulseAudio record streams; the microphone is skipped when the default source is a monitor.
#include "src/audio_capture/audio_capture_pulse.hpp"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "src/audio_capture/capture_failures.hpp"
#include "src/audio_capture/capture_outputs.hpp"
#include "src/audio_capture/threaded_stream.hpp"
#include "src/platform/screen_recording_permission.hpp"

namespace quvo::audio_capture {
namespace {

using shell::core::fail;
using shell::core::Result;

constexpr std::uint32_t kChannels = 2;
constexpr std::size_t kFramesPerRead = 1024;
constexpr std::size_t kBytesPerRead = kFramesPerRead * kChannels * sizeof(float);
constexpr pa_sample_spec kSampleSpec{PA_SAMPLE_FLOAT32NE, 48000, kChannels};

struct SimpleStreamFree {
  void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};

Result<std::shared_ptr<pa_simple>> open_record_stream(const char* device, const char* description) {
  // One read's worth per fragment, so each delivery is about 21 ms of sound, not seconds.
  pa_buffer_attr attributes{static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                            static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                            static_cast<std::uint32_t>(kBytesPerRead)};
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "Quvo", PA_STREAM_RECORD, device, description,
                                    &kSampleSpec, nullptr, &attributes, &error);
  if (stream == nullptr) return fail(pa_strerror(error));
  return std::shared_ptr<pa_simple>(stream, SimpleStreamFree{});
}

// Blocks until the server has a read's worth; a stream the server ends stops delivering and
// nobody is told, as on the Mac.
DeliveryThread::Next reads_of(std::shared_ptr<pa_simple> stream) {
  auto samples = std::make_shared<std::vector<float>>(kFramesPerRead * kChannels);
  return [stream = std::move(stream), samples]() -> std::optional<AudioBuffer> {
    int error = 0;
    if (pa_simple_read(stream.get(), samples->data(), kBytesPerRead, &error) < 0)
      return std::nullopt;
    return AudioBuffer{kChannels, samples->data(), kBytesPerRead};
  };
}

// With no microphone the server makes the speakers' monitor its default source; recording that
// as the microphone would hear the other participants twice, once as the user. A server that
// cannot be asked counts as having a microphone, and the stream's own opening then decides.
bool default_source_is_a_monitor() {
  struct Asked {
    bool is_done = false;
    bool is_monitor = false;
  } asked;
  pa_mainloop* loop = pa_mainloop_new();
  if (!loop) return false;
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Quvo");
  auto iterate_until = [&](auto is_finished) {
    while (!is_finished()) {
      if (pa_mainloop_iterate(loop, 1, nullptr) < 0) return false;
    }
    return true;
  };
  auto is_settled = [&] {
    const auto state = pa_context_get_state(context);
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
  };
  if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
      iterate_until(is_settled) && pa_context_get_state(context) == PA_CONTEXT_READY) {
    auto on_source = [](pa_context*, const pa_source_info* info, int eol, void* data) {
      auto& answer = *static_cast<Asked*>(data);
      if (eol == 0 && info) answer.is_monitor = info->monitor_of_sink != PA_INVALID_INDEX;
      if (eol != 0) answer.is_done = true;
    };
    if (pa_operation* operation =
            pa_context_get_source_info_by_name(context, "@DEFAULT_SOURCE@", on_source, &asked)) {
      (void)iterate_until([&] {
        return asked.is_done || pa_operation_get_state(operation) != PA_OPERATION_RUNNING;
      });
      pa_operation_unref(operation);
    }
  }
  if (context) {
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
  pa_mainloop_free(loop);
  return asked.is_done && asked.is_monitor;
}

class PulseCapture : public AudioCapture {
 public:
  explicit PulseCapture(std::unique_ptr<platform::ScreenRecordingPermission> permission)
      : permission_(std::move(permission)) {}

  Result<std::unique_ptr<StreamHandle>> start_capture(
      shell::runtime::Sender<AudioChunk> chunks) override {
    if (!permission_->is_granted() && !permission_->request())
      return fail(std::string(kScreenRecordingPermissionRequired));

    auto outputs = make_capture_outputs(std::move(chunks));
    std::vector<std::unique_ptr<DeliveryThread>> sources;
    std::optional<std::string> first_error;
    // A source the server refuses is left out, its output with it, and the capture goes on with
    // the other, as a refused output registration does on the Mac.
    auto add = [&](const char* device, const char* description, OutputHandler output) {
      auto stream = open_record_stream(device, description);
      if (!stream) {
        if (!first_error) first_error = stream.error();
        return;
      }
      sources.push_back(std::make_unique<DeliveryThread>(reads_of(*stream), std::move(output)));
    };
    add("@DEFAULT_MONITOR@", "system sound", std::move(outputs.system));
    if (!default_source_is_a_monitor()) add(nullptr, "microphone", std::move(outputs.mic));
    if (sources.empty()) return fail(failed_to_start_capture(*first_error));
    return start_threaded_stream(std::move(sources));
  }

 private:
  std::unique_ptr<platform::ScreenRecordingPermission> permission_;
};

}  // namespace

std::unique_ptr<AudioCapture> make_pulse_capture(
    std::unique_ptr<platform::ScreenRecordingPermission> permission) {
  return std::make_unique<PulseCapture>(std::move(permission));
}

std::unique_ptr<AudioCapture> make_audio_capture() {
  return make_pulse_capture(platform::make_screen_recording_permission());
}

}  // namespace quvo::audio_capture

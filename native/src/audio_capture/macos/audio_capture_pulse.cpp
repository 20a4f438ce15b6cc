/*
 * Records system sound and microphone through PulseAudio's blocking simple API, one stream and one
 * delivery thread per source. A start checks the permission, builds the two outputs, opens a
 * stream for each, and hands the streams that opened to the threaded stream, which runs them until
 * stopped. Each thread then loops between a blocking read and its output, sharing no read buffer
 * with the other.
 */
#include "src/audio_capture/macos/audio_capture_pulse.hpp"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "src/audio_capture/macos/capture_failures.hpp"
#include "src/audio_capture/macos/capture_outputs.hpp"
#include "src/audio_capture/macos/threaded_stream.hpp"
#include "src/platform/screen_recording_permission.hpp"

namespace quvo::audio_capture {
namespace {

using shell::core::fail;
using shell::core::Result;

constexpr std::uint32_t kChannels = 2;
constexpr std::size_t kFramesPerRead = 1024;
// 1024 frames of 2 channels at 4 bytes each: 8192 bytes, or 1024 / 48000 s, about 21 ms.
constexpr std::size_t kBytesPerRead = kFramesPerRead * kChannels * sizeof(float);
// Floats in machine byte order, so a read can land straight in a float vector with no conversion.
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
  // The null server name means the default server, a null `device` the default source, and the
  // null channel map the standard stereo layout.
  pa_simple* stream = pa_simple_new(nullptr, "Quvo", PA_STREAM_RECORD, device, description,
                                    &kSampleSpec, nullptr, &attributes, &error);
  if (stream == nullptr) return fail(pa_strerror(error));
  return std::shared_ptr<pa_simple>(stream, SimpleStreamFree{});
}

// Blocks until the server has a read's worth; a stream the server ends stops delivering and
// nobody is told, as on the Mac.
DeliveryThread::Next reads_of(std::shared_ptr<pa_simple> stream) {
  // Allocated once and overwritten by each read, so a delivered buffer holds only until the next
  // call. Both captures are shared pointers because std::function needs a callable it can copy;
  // the stream is freed with the last copy.
  auto samples = std::make_shared<std::vector<float>>(kFramesPerRead * kChannels);
  return [stream = std::move(stream), samples]() -> std::optional<AudioBuffer> {
    int error = 0;
    // Returns only with all 8192 bytes filled or with an error, so a delivery is never partial.
    // Stopping the thread has to wait for this call to return.
    if (pa_simple_read(stream.get(), samples->data(), kBytesPerRead, &error) < 0)
      return std::nullopt;
    return AudioBuffer{kChannels, samples->data(), kBytesPerRead};
  };
}

class PulseCapture : public AudioCapture {
 public:
  explicit PulseCapture(std::unique_ptr<platform::ScreenRecordingPermission> permission)
      : permission_(std::move(permission)) {}

  Result<std::unique_ptr<StreamHandle>> start_capture(
      shell::runtime::Sender<AudioChunk> chunks) override {
    // The user is asked only when the permission is not already there; a refusal ends the start
    // before any stream is opened.
    if (!permission_->is_granted() && !permission_->request())
      return fail(std::string(kScreenRecordingPermissionRequired));

    auto outputs = make_capture_outputs(std::move(chunks));
    std::vector<std::unique_ptr<DeliveryThread>> sources;
    // Each `add` either pushes a source or leaves an error here, so with no sources this is set
    // and can be dereferenced below.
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
    // Opened first, so when both sources are refused the failure text is the system sound's.
    add("@DEFAULT_MONITOR@", "system sound", std::move(outputs.system));
    add(nullptr, "microphone", std::move(outputs.mic));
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

// The start failure text, spelled in one place for the capture backends and the page's tests.
#include "src/audio_capture/capture_failures.hpp"

namespace quvo::audio_capture {

std::string failed_to_start_capture(std::string_view description) {
  return "Failed to start capture: " + std::string(description);
}

}  // namespace quvo::audio_capture

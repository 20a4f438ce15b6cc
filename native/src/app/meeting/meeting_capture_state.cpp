// The status words the page reads for each capture state.
#include "src/app/meeting/meeting_capture_state.hpp"

namespace quvo::app {

std::string_view capture_status_text(CaptureStatus status) {
  switch (status) {
    case CaptureStatus::Idle:
      return "idle";
    case CaptureStatus::Capturing:
      return "capturing";
    default:
      return "paused";
  }
}

}  // namespace quvo::app

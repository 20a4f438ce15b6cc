// A poisoned state lock reads as idle rather than failing the page's poll.
#include "src/app/meeting/capture_status.hpp"

namespace quvo::app {

std::string_view get_capture_status(MeetingCaptureState& state) {
  CaptureStatus status = CaptureStatus::Idle;
  {
    auto inner = state.lock();
    if (!inner.is_poisoned()) status = inner->capture_status;
  }
  return capture_status_text(status);
}

}  // namespace quvo::app

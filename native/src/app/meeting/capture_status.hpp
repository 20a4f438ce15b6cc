// The meeting capture's status as the page reads it. Any thread; waits while a capture command
// holds the lock.
#pragma once

#include <string_view>

#include "src/app/meeting/meeting_capture_state.hpp"

namespace quvo::app {

// "idle", "capturing" or "paused"; "idle" when the lock is poisoned. Never an error.
std::string_view get_capture_status(MeetingCaptureState& state);

}  // namespace quvo::app

// Whether this application may record the screen (and with it the system's sound). Any thread.
#pragma once

#include <memory>

namespace quvo::platform {

class ScreenRecordingPermission {
 public:
  virtual ~ScreenRecordingPermission() = default;
  // Answers without asking anyone.
  virtual bool is_granted() = 0;
  // Shows the system's prompt when the user has not decided yet; answers the decision.
  virtual bool request() = 0;
};

// The machine's permission, built once at start.
std::unique_ptr<ScreenRecordingPermission> make_screen_recording_permission();

}  // namespace quvo::platform

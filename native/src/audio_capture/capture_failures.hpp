// The failure texts of a capture's start; the page shows them as they are and recognises the
// permission text by its words "permission" and "screen recording".
#pragma once

#include <string>
#include <string_view>

namespace quvo::audio_capture {

inline constexpr std::string_view kScreenRecordingPermissionRequired =
    "screen recording permission required \u2014 grant it in System Settings, then relaunch Quvo";

// "Failed to start capture: " and the capture service's description of what went wrong.
std::string failed_to_start_capture(std::string_view description);

}  // namespace quvo::audio_capture

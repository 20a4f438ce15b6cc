// Whether this application may use the microphone, and the system's prompt that asks the user.
// Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace quvo::platform {

// The capture-device service's authorization status for audio, by its system values.
enum class MediaAuthorization : std::int32_t {
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3,
};

class MicAuthorization {
 public:
  virtual ~MicAuthorization() = default;
  virtual MediaAuthorization authorization_status() = 0;
  // Shows the system's prompt. The system calls `done` with the user's choice on a thread of its
  // own choosing, possibly before this returns, possibly more than once or never.
  virtual void request_access(std::function<void(bool granted)> done) = 0;
};

// The machine's authorization, built once at start.
std::unique_ptr<MicAuthorization> make_mic_authorization();

}  // namespace quvo::platform

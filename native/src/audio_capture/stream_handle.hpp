// A running capture of system sound and microphone; asked to stop, then released.
#pragma once

#include "shell/core/result.hpp"

namespace quvo::audio_capture {

class StreamHandle {
 public:
  virtual ~StreamHandle() = default;
  virtual quvo::shell::core::Result<void> stop() = 0;
};

}  // namespace quvo::audio_capture

// The application's dispatcher and services on its real context and grants, without windows:
// calls go through the shell's router as the page's would.
#pragma once

#include <memory>

#include "src/app/meeting/meeting_capture_state.hpp"
#include "tests/fakes/core/windowless_app.hpp"

namespace quvo::app {

class AppHarness : public tests::WindowlessApp {
 public:
  explicit AppHarness(
      std::shared_ptr<MeetingCaptureState> capture_state = std::make_shared<MeetingCaptureState>());

  std::shared_ptr<MeetingCaptureState> capture_state;
};

}  // namespace quvo::app

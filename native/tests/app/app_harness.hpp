// The application's dispatcher and services on its real context, without windows: calls go
// through the shell's router as the page's would.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app.hpp"
#include "src/lib/meeting_capture_state.hpp"
#include "tests/fakes/fake_main_context.hpp"
#include "tests/fakes/routed_call.hpp"

namespace quvo::app {

class AppHarness {
 public:
  AppHarness();

  tests::Answer call(std::string command, nlohmann::json args = nlohmann::json::object()) {
    return tests::routed_call(*app, std::move(command), std::move(args));
  }

  tests::FakeMainContext main;
  std::shared_ptr<MeetingCaptureState> capture_state = std::make_shared<MeetingCaptureState>();
  std::unique_ptr<shell::core::App> app;
};

}  // namespace quvo::app

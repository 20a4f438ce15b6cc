// The builder the application's start-up makes, on the real context with its permission table.
#include "tests/app/app_harness.hpp"

#include "shell/core/builder.hpp"
#include "src/app/startup/services.hpp"
#include "src/app/startup/setup.hpp"
#include "tests/fakes/app/real_context.hpp"

namespace quvo::app {
namespace {

shell::core::Builder application_builder(
    const std::shared_ptr<MeetingCaptureState>& capture_state) {
  shell::core::Builder builder;
  register_services(builder);
  builder.manage(capture_state);
  install_handlers(builder);
  return builder;
}

tests::WindowlessSetup application_setup() {
  auto context = tests::real_context();
  return {.context = context, .permits = tests::real_permits(context)};
}

}  // namespace

AppHarness::AppHarness(std::shared_ptr<MeetingCaptureState> capture_state)
    : WindowlessApp(application_builder(capture_state), application_setup()),
      capture_state(std::move(capture_state)) {}

}  // namespace quvo::app

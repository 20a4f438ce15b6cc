// The process entry of the build the end-to-end checks and benchmarks run. It embeds the test build
// of the front end, and only it lets a WebDriver session drive the web view (--automation) or gives
// the page WebKit's fake camera and microphone (QUVO_MOCK_CAPTURE).
#include <cstdlib>

#include "shell/core/process_arguments.hpp"
#include "src/app/startup/run.hpp"

int main() {
  quvo::app::run({
      .automation = quvo::shell::core::has_process_argument("--automation"),
      .mock_capture_devices = std::getenv("QUVO_MOCK_CAPTURE") != nullptr,
  });
}

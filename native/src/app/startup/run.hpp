// Start-up: registers the services, builds the application on its context thread and hands the
// main thread to the event loop. Does not return.
#pragma once

namespace quvo::app {

// What only the build made for the app's own checks may switch on; the shipped program leaves all
// off.
struct TestSwitches {
  bool automation = false;            // a WebDriver session may drive the web view
  bool mock_capture_devices = false;  // WebKit's fake camera and microphone stand in for real ones
};

[[noreturn]] void run(const TestSwitches& switches);

}  // namespace quvo::app

// Start-up: registers the services, builds the application on its context thread and hands the
// main thread to the event loop. Does not return.
#pragma once

namespace quvo::app {

[[noreturn]] void run();

}  // namespace quvo::app

// The application the user is working in, for the page's desktop context. Main thread.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quvo::platform {
class FrontmostApp;
}

namespace quvo::app {

// Always two texts: the frontmost application's name (empty without one) and the empty text, as
// no window title is read.
nlohmann::json get_active_window(platform::FrontmostApp& frontmost);

}  // namespace quvo::app

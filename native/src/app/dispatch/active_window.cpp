// The frontmost application's name and an empty title, the pair the page reads.
#include "src/app/dispatch/active_window.hpp"

#include <nlohmann/json.hpp>

#include "src/platform/frontmost_app.hpp"

namespace quvo::app {

nlohmann::json get_active_window(platform::FrontmostApp& frontmost) {
  return nlohmann::json::array({frontmost.localized_name().value_or(""), ""});
}

}  // namespace quvo::app

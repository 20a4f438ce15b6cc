// Do Not Disturb is on only when defaults prints "1"; a failed run reads as off.
#include "src/app/connectors/focus.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "src/app/text/lossy_utf8.hpp"
#include "src/app/text/white_space.hpp"
#include "src/platform/system_tools.hpp"

namespace quvo::app {

std::string focus_status_text(std::string_view defaults_output) {
  const bool is_active = trim_white_space(lossy_utf8(defaults_output)) == "1";
  return shell::core::to_json_text(
      {{"active", is_active}, {"mode", is_active ? "Do Not Disturb" : "none"}});
}

std::string get_focus_mode() {
  auto ran = platform::run_tool(
      {"defaults", "-currentHost", "read", "com.apple.controlcenter", "DoNotDisturb"});
  return focus_status_text(ran ? std::string_view(ran->stdout_text) : std::string_view());
}

}  // namespace quvo::app

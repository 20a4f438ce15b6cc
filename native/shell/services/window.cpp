// Window commands the page is granted: only starting a drag.
#include "shell/services/window.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/core/window_port.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// `label` names the window; without it, the caller's own.
core::Result<json> start_dragging(const core::Call& call) {
  auto label = call.args.optional_string("label");
  if (!label) return label.failure();
  const std::string name = label->value_or(call.caller.window_label);
  core::WindowPort* window = call.app.window(name);
  if (!window) return core::fail("window not found: " + name);
  if (auto started = window->start_dragging(); !started) return started.failure();
  return json();
}

}  // namespace

core::Plugin make_window_plugin() {
  return {"window", {core::inline_command("start_dragging", start_dragging)}, {}};
}

}  // namespace quvo::shell::services

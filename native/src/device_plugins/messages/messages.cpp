#include "src/device_plugins/messages/messages.hpp"

#include <nlohmann/json.hpp>

#include "src/device_plugins/device_plugin.hpp"
#include "src/device_plugins/messages/sms_link.hpp"
#include "src/platform/system_tools.hpp"

namespace quvo::device_plugins::messages {
namespace {

namespace core = shell::core;
using nlohmann::json;

// Answers once `open` has started with the link as its only argument; what it does with the link
// is not waited for.
core::Result<json> open_message_compose(const core::Call& call) {
  auto to = call.args.string("to");
  if (!to) return to.failure();
  auto body = call.args.optional_string("body");
  if (!body) return body.failure();
  auto started = platform::start_tool({"open", sms_link(*to, *body)});
  if (!started) return started.failure();
  return json();
}

}  // namespace

core::Result<core::Plugin> init() {
  return device_plugin("messages",
                       {core::task_command("open_message_compose", open_message_compose)});
}

}  // namespace quvo::device_plugins::messages

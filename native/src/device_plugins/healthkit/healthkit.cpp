/*
 * Registers two health commands that check their arguments and then give fixed answers, an empty
 * list and a refusal.
 */
#include "src/device_plugins/healthkit/healthkit.hpp"

#include <nlohmann/json.hpp>

#include "src/device_plugins/device_plugin.hpp"

namespace quvo::device_plugins::healthkit {
namespace {

namespace core = shell::core;
using nlohmann::json;

core::Result<json> query_health_data(const core::Call& call) {
  // Checked in this order and stopped at the first failure: with both `start` and `end` missing,
  // the caller hears about `start`.
  for (const char* key : {"dataType", "start", "end"}) {
    if (auto value = call.args.string(key); !value) return value.failure();
  }
  return json::array();
}

core::Result<json> request_health_authorization(const core::Call& call) {
  // The list must be readable as strings, but its content does not change the answer.
  if (auto types = call.args.strings("types"); !types) return types.failure();
  return json(false);
}

}  // namespace

core::Result<core::Plugin> init() {
  return device_plugin("healthkit", {core::task_command("query_health_data", query_health_data),
                                     core::task_command("request_health_authorization",
                                                        request_health_authorization)});
}

}  // namespace quvo::device_plugins::healthkit

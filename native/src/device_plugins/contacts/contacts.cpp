/*
 * Registers two contacts commands that give fixed answers: a search finds nothing and a permission
 * request is refused.
 */
#include "src/device_plugins/contacts/contacts.hpp"

#include <nlohmann/json.hpp>

#include "src/device_plugins/device_plugin.hpp"

namespace quvo::device_plugins::contacts {
namespace {

namespace core = shell::core;
using nlohmann::json;

core::Result<json> search_contacts(const core::Call& call) {
  // Checked although the text is not used, so a malformed call fails here instead of looking like
  // a search without matches.
  if (auto query = call.args.string("query"); !query) return query.failure();
  return json::array();
}

core::Result<json> request_contacts_permission(const core::Call&) {
  return json(false);
}

}  // namespace

core::Result<core::Plugin> init() {
  return device_plugin(
      "contacts", {core::task_command("search_contacts", search_contacts),
                   core::task_command("request_contacts_permission", request_contacts_permission)});
}

}  // namespace quvo::device_plugins::contacts

// A locked table of numbered objects; closing an unknown number answers the invalid-resource text.
#include "shell/services/resources.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace quvo::shell::services {
namespace {

using nlohmann::json;

core::Result<json> close(ResourceTable& table, const core::Args& args) {
  auto rid = args.u32("rid");
  if (!rid) return rid.failure();
  // Lookup and removal are one step under the table's lock, so of two calls closing the same
  // number one succeeds and the other gets the error.
  if (!table.close(*rid)) return core::fail(invalid_resource(*rid));
  return json();
}

}  // namespace

std::uint32_t ResourceTable::add(std::shared_ptr<Resource> resource) {
  std::lock_guard lock(mutex_);
  // A closed number isn't handed out again while the counter climbs: add, close, add gives 1, then
  // 2, so a stale 1 can't reach the newer object.
  auto rid = next_id_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

std::shared_ptr<Resource> ResourceTable::get(std::uint32_t rid) const {
  std::lock_guard lock(mutex_);
  auto it = resources_.find(rid);
  return it == resources_.end() ? nullptr : it->second;
}

bool ResourceTable::close(std::uint32_t rid) {
  std::lock_guard lock(mutex_);
  // Dropping the last reference runs the resource's destructor while the mutex is held, so that
  // destructor must not call back into this table.
  return resources_.erase(rid) > 0;
}

std::string invalid_resource(std::uint32_t rid) {
  return "resource id " + std::to_string(rid) + " is invalid";
}

core::Plugin make_resources_plugin(std::shared_ptr<ResourceTable> table) {
  return {"resources",
          {core::inline_command(
              "close", [table](const core::Call& call) { return close(*table, call.args); })},
          {}};
}

}  // namespace quvo::shell::services

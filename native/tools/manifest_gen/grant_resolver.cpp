// Walking permission sets depth first and folding what they reach into the grant table.
#include "tools/manifest_gen/grant_resolver.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace quvo::tools {
namespace {

namespace core = shell::core;

// The name a service's commands carry in keys: its manifest name without the "core:" prefix.
std::string service_of(std::string_view manifest) {
  constexpr std::string_view kCorePrefix = "core:";
  // "core:window" becomes "window"; a name without the prefix stays whole.
  if (manifest.starts_with(kCorePrefix)) manifest.remove_prefix(kCorePrefix.size());
  return std::string(manifest);
}

// Keeps the order of first appearance, and also drops values repeated within `more` itself, since
// each one is compared with what has been added so far.
void add_unique(std::vector<nlohmann::json>& values, const std::vector<nlohmann::json>& more) {
  for (const auto& value : more) {
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  }
}

// Builds the grant table one capability at a time. grant() makes a template from the capability's
// windows, web views and context, add() follows each reference through nested sets down to single
// permissions, and apply() files those under their command keys or in the service's global scope.
// The table gathers the results of all grant() calls, so take() comes last.
class Resolver {
 public:
  explicit Resolver(const std::vector<PermissionManifest>& manifests) {
    // The map points into the caller's vector, which has to stay alive and unchanged while the
    // resolver is used. emplace() would keep the first of two equal names, but resolve_grants()
    // refuses duplicates beforehand.
    for (const auto& manifest : manifests) by_name_.emplace(manifest.name, &manifest);
  }

  runtime::Result<void> grant(const Capability& capability) {
    core::CommandGrant grant;
    grant.window_patterns = capability.windows;
    grant.webview_patterns = capability.webviews;
    grant.context =
        capability.is_local ? core::ExecutionContext::Local : core::ExecutionContext::Remote;
    for (const std::string& reference : capability.permissions) {
      // Splits at the last colon because a manifest name may contain one itself:
      // "core:window:allow-close" gives "core:window" and "allow-close".
      const auto colon = reference.rfind(':');
      if (colon == std::string::npos) {
        return runtime::fail("capability \"" + capability.identifier + "\": \"" + reference +
                             "\" names no service (the application declares no permissions)");
      }
      // A fresh path for each reference, so naming the same set in two references is not taken for
      // a cycle.
      std::vector<std::string> visiting;
      if (auto added =
              add(reference.substr(0, colon), reference.substr(colon + 1), grant, visiting);
          !added) {
        return runtime::fail("capability \"" + capability.identifier + "\": " + added.error());
      }
    }
    return {};
  }

  // Moves the table out, so the resolver is finished after this call.
  core::GrantTable take() { return std::move(table_); }

 private:
  runtime::Result<void> add(const std::string& manifest_name, const std::string& identifier,
                            const core::CommandGrant& grant, std::vector<std::string>& visiting) {
    const std::string full = manifest_name + ":" + identifier;
    const auto manifest = by_name_.find(manifest_name);
    if (manifest == by_name_.end()) return runtime::fail("unknown permission manifest in " + full);
    // `visiting` holds just the sets on the way down to this one, not every set seen. A set
    // reached along two separate branches is therefore allowed, while one that contains itself,
    // directly or through others, is refused before the recursion can run on without end.
    if (std::find(visiting.begin(), visiting.end(), full) != visiting.end()) {
      return runtime::fail("permission sets form a cycle through " + full);
    }

    if (const auto permission = manifest->second->permissions.find(identifier);
        permission != manifest->second->permissions.end()) {
      apply(service_of(manifest_name), permission->second, grant);
      return {};
    }
    const auto set = manifest->second->sets.find(identifier);
    if (set == manifest->second->sets.end()) return runtime::fail("unknown permission " + full);

    visiting.push_back(full);
    for (const std::string& member : set->second) {
      // Unlike a capability's reference, a set member may leave out the manifest; it then belongs
      // to the manifest of the set that lists it.
      const auto colon = member.rfind(':');
      auto added = colon == std::string::npos
                       ? add(manifest_name, member, grant, visiting)
                       : add(member.substr(0, colon), member.substr(colon + 1), grant, visiting);
      if (!added) return added;
    }
    visiting.pop_back();
    return {};
  }

  // Takes the grant by value because the scope number set below belongs to this permission alone;
  // the caller passes the same template on to the next members.
  void apply(const std::string& service, const Permission& permission, core::CommandGrant grant) {
    const bool has_commands =
        !permission.commands_allowed.empty() || !permission.commands_denied.empty();
    // The grant plays no part in this branch: the scope is joined to the service as a whole,
    // whichever windows the capability names.
    if (permission.has_scope() && !has_commands) {
      auto& scope = table_.global_scopes[service];
      add_unique(scope.allow, permission.scope_allowed);
      add_unique(scope.deny, permission.scope_denied);
      return;
    }
    if (permission.has_scope()) grant.scope_id = command_scope_for(permission);
    for (const std::string& command : permission.commands_allowed) {
      insert(table_.allowed, "plugin:" + service + "|" + command, grant);
    }
    for (const std::string& command : permission.commands_denied) {
      insert(table_.denied, "plugin:" + service + "|" + command, grant);
    }
  }

  // The same scope reached twice keeps one number, so its grants stay equal and merge.
  std::uint64_t command_scope_for(const Permission& permission) {
    for (const auto& [id, scope] : table_.command_scopes) {
      // The lists are compared in order, so the same entries in another order count as a different
      // scope.
      if (scope.allow == permission.scope_allowed && scope.deny == permission.scope_denied)
        return id;
    }
    // Numbers start at 1 and stay unique because entries are never removed: with two scopes
    // stored, the next gets 3.
    const std::uint64_t id = table_.command_scopes.size() + 1;
    table_.command_scopes.emplace(id,
                                  core::Scope(permission.scope_allowed, permission.scope_denied));
    return id;
  }

  // Two capabilities that yield an equal grant for a command leave one entry under its key.
  static void insert(core::GrantMap& map, const std::string& key, const core::CommandGrant& grant) {
    auto& grants = map[key];
    const bool known = std::any_of(grants.begin(), grants.end(),
                                   [&grant](const auto& other) { return other == grant; });
    if (!known) grants.push_back(grant);
  }

  std::map<std::string, const PermissionManifest*, std::less<>> by_name_;
  core::GrantTable table_;
};

}  // namespace

runtime::Result<core::GrantTable> resolve_grants(const std::vector<PermissionManifest>& manifests,
                                                 const std::vector<Capability>& capabilities) {
  std::set<std::string> names;
  for (const auto& manifest : manifests) {
    if (!names.insert(manifest.name).second) {
      return runtime::fail("permission manifest \"" + manifest.name + "\" is declared twice");
    }
  }
  Resolver resolver(manifests);
  for (const auto& capability : capabilities) {
    if (auto granted = resolver.grant(capability); !granted) return granted.failure();
  }
  return resolver.take();
}

}  // namespace quvo::tools

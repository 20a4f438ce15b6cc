// Reading permission manifests and capabilities; unknown keys are refused so a typo cannot drop a
// rule.
#include "tools/manifest_gen/permission_data.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>

namespace quvo::tools {
namespace {

using nlohmann::json;

// Turns JSON into permission manifests and capabilities, or into a failure whose text says where
// the problem lies. Both public parsers first require the name or identifier, since later messages
// quote it, then refuse unknown keys, then read the fields. The list readers treat a missing key
// as an empty list but refuse one of the wrong type. For a manifest the order matters: permissions
// generated from commands come first, then the explicit ones, then the sets, and each later step
// checks its names against the permissions already there.
runtime::Result<void> only_keys(const json& object, std::initializer_list<std::string_view> known,
                                const std::string& where) {
  if (!object.is_object()) return runtime::fail(where + ": expected an object");
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      return runtime::fail(where + ": unknown key \"" + key + "\"");
    }
  }
  return {};
}

runtime::Result<std::vector<std::string>> string_list(const json& object, const char* key,
                                                      const std::string& where) {
  std::vector<std::string> items;
  const auto found = object.find(key);
  if (found == object.end()) return items;
  if (!found->is_array()) return runtime::fail(where + ": \"" + key + "\" must be a list");
  for (const json& item : *found) {
    if (!item.is_string()) return runtime::fail(where + ": \"" + key + "\" must hold texts");
    items.push_back(item.get<std::string>());
  }
  return items;
}

// Unlike string_list(), accepts elements of any JSON type, since scope entries are kept as raw
// values.
runtime::Result<std::vector<json>> value_list(const json& object, const char* key,
                                              const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) return std::vector<json>{};
  if (!found->is_array()) return runtime::fail(where + ": \"" + key + "\" must be a list");
  return std::vector<json>(found->begin(), found->end());
}

std::string hyphenated(std::string command) {
  std::replace(command.begin(), command.end(), '_', '-');
  return command;
}

// The shared signature of string_list() and value_list(), which lets allow_and_deny() serve both
// commands and scopes.
template <class Item>
using ListReader = runtime::Result<std::vector<Item>> (*)(const json&, const char*,
                                                          const std::string&);

// An {"allow": [...], "deny": [...]} object, both lists optional.
template <class Item>
runtime::Result<std::pair<std::vector<Item>, std::vector<Item>>> allow_and_deny(
    const json& object, ListReader<Item> read_list, const std::string& where) {
  // This also refuses anything but an object; find() on another JSON type reports nothing found,
  // so such a value would otherwise pass as two empty lists.
  if (auto checked = only_keys(object, {"allow", "deny"}, where); !checked) {
    return checked.failure();
  }
  auto allowed = read_list(object, "allow", where);
  auto denied = read_list(object, "deny", where);
  if (!allowed) return allowed.failure();
  if (!denied) return denied.failure();
  return std::pair{std::move(*allowed), std::move(*denied)};
}

// Both parts are optional, and a missing one leaves its two lists empty. The resolver later tells
// a bare scope from a command permission by which lists are filled.
runtime::Result<Permission> parse_permission(const json& data, const std::string& where) {
  if (auto checked = only_keys(data, {"commands", "scope"}, where); !checked) {
    return checked.failure();
  }
  Permission permission;
  if (const auto commands = data.find("commands"); commands != data.end()) {
    auto lists = allow_and_deny<std::string>(*commands, &string_list, where + " commands");
    if (!lists) return lists.failure();
    std::tie(permission.commands_allowed, permission.commands_denied) = std::move(*lists);
  }
  if (const auto scope = data.find("scope"); scope != data.end()) {
    auto lists = allow_and_deny<json>(*scope, &value_list, where + " scope");
    if (!lists) return lists.failure();
    std::tie(permission.scope_allowed, permission.scope_denied) = std::move(*lists);
  }
  return permission;
}

}  // namespace

runtime::Result<PermissionManifest> parse_permission_manifest(const json& data) {
  // The tests run in this order for a reason: operator[] on a const object requires the key to
  // exist, so contains() has to come before it.
  if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
    return runtime::fail("permission manifest: needs a \"name\"");
  }
  PermissionManifest manifest;
  manifest.name = data["name"].get<std::string>();
  const std::string where = "permission manifest \"" + manifest.name + "\"";
  if (auto checked = only_keys(data, {"name", "commands", "permissions", "sets"}, where);
      !checked) {
    return checked.failure();
  }

  auto commands = string_list(data, "commands", where);
  if (!commands) return commands.failure();
  for (const std::string& command : *commands) {
    // Just the identifier is hyphenated: "read_file" yields "allow-read-file" and
    // "deny-read-file", while their command lists keep "read_file". A command listed twice writes
    // the same entries again.
    manifest.permissions["allow-" + hyphenated(command)].commands_allowed = {command};
    manifest.permissions["deny-" + hyphenated(command)].commands_denied = {command};
  }

  if (const auto extra = data.find("permissions"); extra != data.end()) {
    if (!extra->is_object()) return runtime::fail(where + ": \"permissions\" must be an object");
    for (const auto& [identifier, body] : extra->items()) {
      // A JSON object holds each key once, so what this catches is an explicit permission with the
      // name of a generated one, such as "allow-read-file" beside the command "read_file".
      if (manifest.permissions.contains(identifier)) {
        return runtime::fail(where + ": permission \"" + identifier + "\" is declared twice");
      }
      auto permission = parse_permission(body, where + " permission \"" + identifier + "\"");
      if (!permission) return permission.failure();
      manifest.permissions.emplace(identifier, std::move(*permission));
    }
  }

  if (const auto sets = data.find("sets"); sets != data.end()) {
    if (!sets->is_object()) return runtime::fail(where + ": \"sets\" must be an object");
    for (const auto& [identifier, body] : sets->items()) {
      // The resolver looks among permissions before sets, so a set sharing a permission's name
      // could never be reached.
      if (manifest.permissions.contains(identifier)) {
        return runtime::fail(where + ": \"" + identifier + "\" is both a permission and a set");
      }
      // string_list() reads a list out of an object by key, so the bare list is wrapped in a
      // one-key object to get the same type checks. A body that is not a list is therefore
      // reported as a problem with "members".
      json holder = {{"members", body}};
      auto members = string_list(holder, "members", where + " set \"" + identifier + "\"");
      if (!members) return members.failure();
      manifest.sets.emplace(identifier, std::move(*members));
    }
  }
  return manifest;
}

runtime::Result<Capability> parse_capability(const json& data) {
  if (!data.is_object() || !data.contains("identifier") || !data["identifier"].is_string()) {
    return runtime::fail("capability: needs an \"identifier\"");
  }
  Capability capability;
  capability.identifier = data["identifier"].get<std::string>();
  const std::string where = "capability \"" + capability.identifier + "\"";
  if (auto checked =
          only_keys(data, {"identifier", "windows", "webviews", "local", "permissions"}, where);
      !checked) {
    return checked.failure();
  }
  auto windows = string_list(data, "windows", where);
  auto webviews = string_list(data, "webviews", where);
  auto permissions = string_list(data, "permissions", where);
  // All three lists are read before the first check; if several are wrong, the failure for windows
  // is returned first, then web views, then permissions.
  if (!windows) return windows.failure();
  if (!webviews) return webviews.failure();
  if (!permissions) return permissions.failure();
  capability.windows = std::move(*windows);
  capability.webviews = std::move(*webviews);
  capability.permissions = std::move(*permissions);
  // Without the key, `is_local` keeps the default that Capability gives it.
  if (const auto local = data.find("local"); local != data.end()) {
    if (!local->is_boolean()) return runtime::fail(where + ": \"local\" must be true or false");
    capability.is_local = local->get<bool>();
  }
  // One of the two lists is enough. A list written out as empty counts the same as a missing one,
  // whereas an empty permissions list is accepted.
  if (capability.windows.empty() && capability.webviews.empty()) {
    return runtime::fail(where + ": names no window and no web view");
  }
  return capability;
}

}  // namespace quvo::tools

// The permission data as the services and the application declare it, read from
// manifest/permissions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

struct Permission {
  std::vector<std::string> commands_allowed;
  std::vector<std::string> commands_denied;
  std::vector<nlohmann::json> scope_allowed;
  std::vector<nlohmann::json> scope_denied;
  bool has_scope() const { return !scope_allowed.empty() || !scope_denied.empty(); }
};

// A service's permissions: "allow-<command>" and "deny-<command>" for each of its commands (the
// underscores turned into hyphens), any further permissions, and named sets; the set "default"
// stands for the service's permission "default".
struct PermissionManifest {
  std::string name;  // "sql", or "core:window" for a service of the shell's core
  std::map<std::string, Permission> permissions;
  std::map<std::string, std::vector<std::string>> sets;
};

// Grants a list of permissions, each "<manifest>:<identifier>", to windows and web views.
struct Capability {
  std::string identifier;
  std::vector<std::string> windows;
  std::vector<std::string> webviews;
  bool is_local = true;  // pages the application serves itself
  std::vector<std::string> permissions;
};

runtime::Result<PermissionManifest> parse_permission_manifest(const nlohmann::json& data);
runtime::Result<Capability> parse_capability(const nlohmann::json& data);

}  // namespace quvo::tools

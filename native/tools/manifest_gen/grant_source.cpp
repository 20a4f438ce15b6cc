// The grant table as source: each distinct grant once as a constant, then the maps that use them.
#include "tools/manifest_gen/grant_source.hpp"

#include "tools/manifest_gen/cpp_source.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace quvo::tools {
namespace {

namespace core = shell::core;

// Writes the C++ text of a grant_table() function that rebuilds the given table. The small helpers
// write lists and scopes as expressions, while GrantNames gives each distinct grant a constant and
// remembers it. The map statements are produced first, since writing them is what registers the
// grants, and the constants are then placed in front of them in the text. Command scopes, global
// scopes and the has_app_acl flag follow as further statements.
std::string string_list(const std::vector<std::string>& items) {
  std::string list;
  for (const auto& item : items) list += (list.empty() ? "" : ", ") + cpp_string_expression(item);
  return "std::vector<std::string>{" + list + "}";
}

std::string json_list(const std::vector<nlohmann::json>& values) {
  std::string list;
  for (const auto& value : values) list += (list.empty() ? "" : ", ") + cpp_json_expression(value);
  return "std::vector<json>{" + list + "}";
}

std::string scope_expression(const core::Scope& scope) {
  return "core::Scope(" + json_list(scope.allow) + ", " + json_list(scope.deny) + ")";
}

// Numbers grants by first appearance: grants A, B, A are named grant_0, grant_1, grant_0. A name
// is the position in `grants_`, so entries must not be removed or reordered once a name has been
// handed out.
class GrantNames {
 public:
  std::string name_of(const core::CommandGrant& grant) {
    auto found = std::find_if(grants_.begin(), grants_.end(),
                              [&grant](const auto& known) { return known == grant; });
    if (found == grants_.end()) found = grants_.insert(grants_.end(), grant);
    return "grant_" + std::to_string(found - grants_.begin());
  }

  // Covers the grants named so far, so it has to run after the last name_of() call; a grant named
  // later would be used in the text without being defined.
  std::string definitions() const {
    std::string source;
    for (std::size_t i = 0; i < grants_.size(); ++i) {
      const auto& grant = grants_[i];
      // The initializer is positional: scope number, window patterns, web view patterns, context.
      // It has to follow the order that core::CommandGrant expects.
      source +=
          "  const core::CommandGrant grant_" + std::to_string(i) + "{" +
          (grant.scope_id ? "std::uint64_t{" + std::to_string(*grant.scope_id) + "u}"
                          : std::string("std::nullopt")) +
          ", " + string_list(grant.window_patterns) + ", " + string_list(grant.webview_patterns) +
          ", " +
          (grant.context == core::ExecutionContext::Local ? "core::ExecutionContext::Local"
                                                          : "core::ExecutionContext::Remote") +
          "};\n";
    }
    return source;
  }

 private:
  std::vector<core::CommandGrant> grants_;
};

// `member` is pasted into the generated statement as it stands, so it must be the name of a grant
// map in core::GrantTable.
std::string map_source(const char* member, const core::GrantMap& map, GrantNames& names) {
  std::string source;
  for (const auto& [key, grants] : map) {
    std::string list;
    for (const auto& grant : grants) list += (list.empty() ? "" : ", ") + names.name_of(grant);
    source += "  table." + std::string(member) + ".emplace(" + cpp_string_expression(key) +
              ", std::vector<core::CommandGrant>{" + list + "});\n";
  }
  return source;
}

}  // namespace

std::string grant_source(const core::GrantTable& table) {
  GrantNames names;
  // Both maps share one GrantNames, so a grant that is allowed in one place and denied in another
  // uses the same constant. Which call runs first affects just the numbering, as both are done
  // before definitions() is called.
  const std::string maps =
      map_source("allowed", table.allowed, names) + map_source("denied", table.denied, names);
  std::string source = "core::GrantTable grant_table() {\n" + names.definitions() +
                       "  core::GrantTable table;\n" + maps;
  // Scope numbers are written unchanged because the grant constants refer to them.
  for (const auto& [id, scope] : table.command_scopes) {
    source += "  table.command_scopes.emplace(std::uint64_t{" + std::to_string(id) + "u}, " +
              scope_expression(scope) + ");\n";
  }
  for (const auto& [service, scope] : table.global_scopes) {
    source += "  table.global_scopes.emplace(" + cpp_string_expression(service) + ", " +
              scope_expression(scope) + ");\n";
  }
  source += "  table.has_app_acl = " + std::string(table.has_app_acl ? "true" : "false") + ";\n";
  return source + "  return table;\n}\n";
}

}  // namespace quvo::tools

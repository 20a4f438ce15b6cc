// The permission table: which service commands a page may call, resolved when the program is built.
// Read-only after construction; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shell/core/ipc/caller.hpp"

namespace quvo::shell::core {

// Allowed and denied values a service checks its arguments against (the opener's URLs, say).
struct Scope {
  std::vector<nlohmann::json> allow;
  std::vector<nlohmann::json> deny;

  // Out of line so that holders of a Scope need not see the full JSON type.
  Scope();
  Scope(std::vector<nlohmann::json> allow, std::vector<nlohmann::json> deny);
  Scope(const Scope&);
  Scope(Scope&&) noexcept;
  Scope& operator=(const Scope&);
  Scope& operator=(Scope&&) noexcept;
  ~Scope();
};

// Local: pages the application serves itself. A remote grant never matches here, since callers
// carry no page address to check it against.
enum class ExecutionContext { Local, Remote };

struct CommandGrant {
  std::optional<std::uint64_t> scope_id;
  std::vector<std::string> window_patterns;
  std::vector<std::string> webview_patterns;
  ExecutionContext context = ExecutionContext::Local;
  bool operator==(const CommandGrant&) const = default;
};

// Keyed by "plugin:<service>|<command>".
using GrantMap = std::map<std::string, std::vector<CommandGrant>, std::less<>>;

struct GrantTable {
  GrantMap allowed;
  GrantMap denied;
  std::map<std::uint64_t, Scope> command_scopes;
  std::map<std::string, Scope, std::less<>> global_scopes;  // by service name
  bool has_app_acl = false;  // whether the application's own commands are listed too
};

class Acl {
 public:
  explicit Acl(GrantTable table);

  // A denying entry that matches the caller wins over any allowing one; no entry means refused.
  bool allows(std::string_view key, const Caller& caller) const;
  const Scope* global_scope(std::string_view service) const;

 private:
  GrantTable table_;
};

// "*" stands for any run of characters (also none, also "/"); every other character is literal.
bool glob_matches(std::string_view pattern, std::string_view text);

// Whether a "url" scope lets `url` through: a matching deny entry wins, then any matching allow
// entry.
bool url_scope_allows(const Scope& scope, std::string_view url);

}  // namespace quvo::shell::core

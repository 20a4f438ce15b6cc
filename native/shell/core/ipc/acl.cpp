// Matching calls and URLs against the resolved permission table.
#include "shell/core/ipc/acl.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace quvo::shell::core {

// Decides whether a caller may use a command and whether a URL falls within a scope. Both
// decisions have the same shape: the deny side is searched first and ends the matter, then the
// allow side must match, so an empty table or scope refuses. Labels and URLs are all compared
// through glob_matches, which is case-sensitive and must cover the whole text.
Scope::Scope() = default;
Scope::Scope(std::vector<nlohmann::json> allow, std::vector<nlohmann::json> deny)
    : allow(std::move(allow)), deny(std::move(deny)) {}
Scope::Scope(const Scope&) = default;
Scope::Scope(Scope&&) noexcept = default;
Scope& Scope::operator=(const Scope&) = default;
Scope& Scope::operator=(Scope&&) noexcept = default;
Scope::~Scope() = default;

namespace {

bool any_glob_matches(const std::vector<std::string>& patterns, std::string_view text) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [text](const std::string& pattern) { return glob_matches(pattern, text); });
}

bool grant_matches(const CommandGrant& grant, const Caller& caller) {
  // This applies to denying grants as well: a caller that isn't local matches none of them and is
  // refused because no allowing grant matches either.
  if (grant.context != ExecutionContext::Local || !caller.is_local) return false;
  // Either label is enough. An empty pattern list matches nothing, so a grant with both lists
  // empty applies to nobody.
  return any_glob_matches(grant.window_patterns, caller.window_label) ||
         any_glob_matches(grant.webview_patterns, caller.webview_label);
}

bool any_grant_matches(const GrantMap& map, std::string_view key, const Caller& caller) {
  const auto found = map.find(key);
  if (found == map.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&caller](const CommandGrant& grant) { return grant_matches(grant, caller); });
}

bool any_url_matches(const std::vector<nlohmann::json>& entries, std::string_view url) {
  return std::any_of(entries.begin(), entries.end(), [url](const nlohmann::json& entry) {
    // For an entry that isn't an object, find gives end() instead of throwing. Entries without a
    // string "url" match nothing.
    const auto pattern = entry.find("url");
    return entry.is_object() && pattern != entry.end() && pattern->is_string() &&
           glob_matches(pattern->get_ref<const std::string&>(), url);
  });
}

}  // namespace

Acl::Acl(GrantTable table) : table_(std::move(table)) {}

bool Acl::allows(std::string_view key, const Caller& caller) const {
  if (any_grant_matches(table_.denied, key, caller)) return false;
  return any_grant_matches(table_.allowed, key, caller);
}

// Null means the service has no global scope. The pointer refers into table_, so it must not
// outlive this Acl.
const Scope* Acl::global_scope(std::string_view service) const {
  const auto found = table_.global_scopes.find(service);
  return found == table_.global_scopes.end() ? nullptr : &found->second;
}

bool glob_matches(std::string_view pattern, std::string_view text) {
  // Greedy with one backtrack point: on a mismatch the last "*" swallows one more character.
  std::size_t p = 0, t = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for an empty run. With "a*c" against "abcc", star is 1 and resume 1;
      // the mismatch at 'b' moves resume to 2, the first 'c' matches but leaves text over, so
      // resume becomes 3 and the last 'c' completes the match.
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The text is used up here, so a remaining literal means no match: "ab*c" fails on "ab", while
  // "ab*" passes.
  return p == pattern.size();
}

bool url_scope_allows(const Scope& scope, std::string_view url) {
  if (any_url_matches(scope.deny, url)) return false;
  return any_url_matches(scope.allow, url);
}

}  // namespace quvo::shell::core

// The error texts the page reads verbatim when a call is refused before any body runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quvo::shell::core {

// "Command <name> not allowed by ACL"
std::string not_allowed_by_acl(std::string_view name);
// "Command <name> not found"
std::string command_not_found(std::string_view name);
// "invalid args `<key>` for command `<command>`: <reason>"
std::string invalid_args(std::string_view command, std::string_view key, std::string_view reason);
// The reason given when an argument is absent: "command <command> missing required key <key>"
std::string missing_key(std::string_view command, std::string_view key);
// "the call's arguments are larger than <n> MiB and were not read"
std::string too_large_arguments(std::size_t max_bytes);
// A reply handle that went away without answering.
std::string unanswered_call();

}  // namespace quvo::shell::core

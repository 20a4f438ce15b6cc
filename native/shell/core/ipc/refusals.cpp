// The refusal texts, spelled once here so every caller and test agrees to the letter.
#include "shell/core/ipc/refusals.hpp"

namespace quvo::shell::core {

// Builds the texts by plain concatenation, putting names, keys and reasons in unescaped and at
// full length. Each view is copied into a std::string first, since the views may lack a
// terminating NUL.
std::string not_allowed_by_acl(std::string_view name) {
  return "Command " + std::string(name) + " not allowed by ACL";
}

std::string command_not_found(std::string_view name) {
  return "Command " + std::string(name) + " not found";
}

std::string invalid_args(std::string_view command, std::string_view key, std::string_view reason) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
         "`: " + std::string(reason);
}

std::string missing_key(std::string_view command, std::string_view key) {
  return "command " + std::string(command) + " missing required key " + std::string(key);
}

std::string too_large_arguments(std::size_t max_bytes) {
  // The shift divides by 1 MiB and rounds down: 16u << 20 bytes prints as 16, while a limit below
  // 1 MiB would print as 0.
  return "the call's arguments are larger than " + std::to_string(max_bytes >> 20) +
         " MiB and were not read";
}

std::string unanswered_call() {
  return "the command ended without an answer";
}

}  // namespace quvo::shell::core

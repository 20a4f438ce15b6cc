// The secret is compared in constant time, so its bytes cannot be guessed one at a time.
#include "shell/core/ipc/page_message.hpp"

#include "shell/core/ipc/refusals.hpp"

namespace quvo::shell::core {
namespace {

// Judges a posted message step by step: its shape, its secret, the page on show, then the size and
// syntax of its arguments. read_page_message stops at the first check that fails, so JSON is
// decoded only for a message that passed is_trusted and the size limit.
bool equal_in_constant_time(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

bool is_own_page(std::string_view origin, const char* uri) {
  if (!uri) return false;
  std::string_view text(uri);
  return text.starts_with(origin) && (text.size() == origin.size() || text[origin.size()] == '/');
}

bool is_trusted(const PageMessage& message, std::string_view launch_secret, std::string_view origin,
                const char* page_uri) {
  return message.is_object && equal_in_constant_time(message.secret, launch_secret) &&
         is_own_page(origin, page_uri);
}

Result<PageCall> read_page_message(const PageMessage& message, std::string_view launch_secret,
                                   std::string_view origin, const char* page_uri) {
  if (!is_trusted(message, launch_secret, origin, page_uri))
    return fail(not_allowed_by_acl(message.command));

  if (message.are_args_past_limit || message.args_text.size() > kMaxArgsBytes)
    return fail(too_large_arguments(kMaxArgsBytes));
  // The false argument turns parse exceptions off: malformed text comes back as a discarded value,
  // tested next.
  nlohmann::json args = nlohmann::json::parse(message.args_text, nullptr, false);
  if (args.is_discarded()) return fail("invalid args for command " + message.command);
  return PageCall{message.command, std::move(args)};
}

}  // namespace quvo::shell::core

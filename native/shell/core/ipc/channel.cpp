// Parsing "__CHANNEL__:<id>" and sending to that callback only while its page document lives.
#include "shell/core/ipc/channel.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

#include "shell/core/ipc/args.hpp"

namespace quvo::shell::core {
namespace {

// Turns a prefixed text argument into a callback id bound to the page document showing at that
// moment. send passes both numbers to the event bus, which compares the document before
// delivering.
constexpr std::string_view kChannelPrefix = "__CHANNEL__:";

}  // namespace

Result<Channel> Channel::from_args(const Args& args, std::string_view key, AppHandle app) {
  auto text = args.string(key);
  if (!text) return text.failure();
  std::string_view digits(*text);
  if (!digits.starts_with(kChannelPrefix))
    return fail(args.error(key, invalid_type(nlohmann::json(*text), "a channel")));
  digits.remove_prefix(kChannelPrefix.size());
  std::uint32_t id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // from_chars stops at the first non-digit, so "12x" is caught by the end check; 4294967296
  // overflows and sets error.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
    return fail(args.error(key, invalid_type(nlohmann::json(*text), "a channel")));
  // Call this while the requesting document still shows, since a later one would be recorded
  // instead.
  return Channel(id, app.events().page_document(), app);
}

void Channel::send(const nlohmann::json& message) const {
  app_.events().send_to_callback(document_, id_, message);
}

}  // namespace quvo::shell::core

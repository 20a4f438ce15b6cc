// A message the page's bridge script posted, read before anything runs: only our own page, holding
// this launch's secret, may call, and its arguments must be JSON. Any thread.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::core {

// The most a call's arguments may take as JSON text, in bytes: far above any real call, and far
// below what would hold the main thread decoding them. Past it a call is refused unread.
inline constexpr std::size_t kMaxArgsBytes = 16u << 20;

// The message's fields as the script sent them, read as bytes: a NUL inside is kept, so a name
// must match whole. A field that is absent or not a string reads as "".
struct PageMessage {
  bool is_object = false;
  std::string secret;
  std::string command;
  std::string args_text;
  // Arguments found longer than kMaxArgsBytes before they were read: args_text is then left empty.
  bool are_args_past_limit = false;
};

// The call a trusted message asks for.
struct PageCall {
  std::string command;
  nlohmann::json args;
};

// Whether `uri` (null when the frame shows nothing) belongs to `origin` ("quvo-app://localhost").
bool is_own_page(std::string_view origin, const char* uri);

// Whether the message comes from our own page holding this launch's secret; its arguments play no
// part, so a reader asks this before it copies them.
bool is_trusted(const PageMessage& message, std::string_view launch_secret, std::string_view origin,
                const char* page_uri);

// The call, or the exact text to refuse the message with. `page_uri` is what the main frame shows.
// Arguments past kMaxArgsBytes are refused before they are decoded.
Result<PageCall> read_page_message(const PageMessage& message, std::string_view launch_secret,
                                   std::string_view origin, const char* page_uri);

}  // namespace quvo::shell::core

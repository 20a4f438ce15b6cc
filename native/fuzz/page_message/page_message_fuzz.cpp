// The bridge's message reader over any message a page could post. The input is lines: "object" or
// not, the secret, the main frame's address ("-" for none), the command, then the args text.
// Only this launch's secret from our own origin gets a call, and its args are then decoded.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "expect.hpp"
#include "shell/core/ipc/args.hpp"
#include "shell/core/ipc/page_message.hpp"
#include "shell/core/ipc/refusals.hpp"

namespace {

using quvo::fuzz::expect;

constexpr std::string_view kSecret =
    "5f1c0a9e3b7d24c86e0f91a2b3c4d5e6f708192a3b4c5d6e7f8091a2b3c4d5e6";
constexpr std::string_view kOrigin = "quvo-app://localhost";

std::string_view next_line(std::string_view& text) {
  auto end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  quvo::shell::core::PageMessage message;
  message.is_object = next_line(input) == "object";
  message.secret = next_line(input);
  const std::string uri(next_line(input));
  message.command = next_line(input);
  message.args_text = input;
  const char* page_uri = uri == "-" ? nullptr : uri.c_str();

  auto call = quvo::shell::core::read_page_message(message, kSecret, kOrigin, page_uri);

  const std::string_view shown = page_uri ? std::string_view(page_uri) : std::string_view();
  const bool own_page = page_uri && shown.starts_with(kOrigin) &&
                        (shown.size() == kOrigin.size() || shown[kOrigin.size()] == '/');
  const bool trusted = message.is_object && message.secret == kSecret && own_page;
  if (!trusted) {
    expect(!call && call.error() == quvo::shell::core::not_allowed_by_acl(message.command),
           "a message without the secret or off our origin is refused as not allowed");
    return 0;
  }
  if (!call) {
    expect(call.error() == "invalid args for command " + message.command,
           "unreadable args are refused with their own text");
    return 0;
  }
  expect(call->command == message.command, "the call keeps the command's bytes");
  quvo::shell::core::Args args{call->command, call->args};
  for (std::string_view key : {"db", "query", "values", "path", "id"}) {
    (void)args.string(key);
    (void)args.u32(key);
    (void)args.strings(key);
    (void)args.object(key);
  }
  return 0;
}

// The bridge's message reader: who may call, the exact refusal texts, and args read as JSON.
#include "shell/core/ipc/page_message.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quvo::shell::core {
namespace {

using nlohmann::json;

// Feeds messages to read_page_message as a page would send them, and checks whether a call comes
// out or which refusal text does. Trust is settled first, from the message's form, its secret and
// the address of the page shown; then the size of the arguments; and only then are they decoded as
// JSON. Each step has its own text, so the tests can tell which one refused. trusted_message
// builds a message that passes the first step when the page address is right.
constexpr std::string_view kSecret = "00112233445566778899aabbccddeeff";
constexpr std::string_view kOrigin = "quvo-app://localhost";

PageMessage trusted_message(std::string command, std::string args_text) {
  return {true, std::string(kSecret), std::move(command), std::move(args_text)};
}

TEST(PageMessage, OurOwnPageWithTheSecretGetsItsCallWithArgsAsJson) {
  auto call = read_page_message(trusted_message("plugin:sql|select", R"({"db":"sqlite:a.db"})"),
                                kSecret, kOrigin, "quvo-app://localhost/settings");
  ASSERT_TRUE(call) << call.error();
  EXPECT_EQ(call->command, "plugin:sql|select");
  EXPECT_EQ(call->args, json({{"db", "sqlite:a.db"}}));
}

// page_uri may be null, for a view that shows no page.
struct Untrusted {
  const char* name;
  PageMessage message;
  const char* page_uri;
};

void PrintTo(const Untrusted& u, std::ostream* out) {
  *out << u.name;
}

class UntrustedMessage : public ::testing::TestWithParam<Untrusted> {};

TEST_P(UntrustedMessage, IsRefusedAsNotAllowedNamingItsCommand) {
  const auto& [name, message, uri] = GetParam();
  auto call = read_page_message(message, kSecret, kOrigin, uri);
  ASSERT_FALSE(call);
  // The command is quoted even when it is empty, so NotAnObject gives two spaces in a row after
  // the word Command.
  EXPECT_EQ(call.error(), "Command " + message.command + " not allowed by ACL");
}

// The cut secret has 31 of its 32 characters. The one with a NUL has 34 bytes and would match if
// compared as a C string. LookalikeOrigin and OriginWithPort both begin with the whole of kOrigin,
// so a plain prefix test would accept them.
INSTANTIATE_TEST_SUITE_P(
    PageMessage, UntrustedMessage,
    ::testing::Values(
        Untrusted{"NotAnObject", {false, std::string(kSecret), "", "{}"}, "quvo-app://localhost/"},
        Untrusted{"NoSecret", {true, "", "get_settings", "{}"}, "quvo-app://localhost/"},
        Untrusted{"SecretCutShort",
                  {true, std::string(kSecret.substr(0, 31)), "get_settings", "{}"},
                  "quvo-app://localhost/"},
        Untrusted{"SecretWithANulAndMore",
                  {true, std::string(kSecret) + std::string(1, '\0') + "x", "get_settings", "{}"},
                  "quvo-app://localhost/"},
        Untrusted{"LookalikeOrigin", trusted_message("plugin:fs|read_text_file", "{}"),
                  "quvo-app://localhost.example.com/"},
        Untrusted{"OriginWithPort", trusted_message("get_settings", "{}"),
                  "quvo-app://localhost:8080/"},
        Untrusted{"OtherScheme", trusted_message("get_settings", "{}"), "http://localhost/"},
        Untrusted{"NothingShown", trusted_message("get_settings", "{}"), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// After the origin there may be nothing at all or a slash, as in the other tests; no other
// character may follow.
TEST(PageMessage, TheBareOriginIsOurOwnPage) {
  EXPECT_TRUE(read_page_message(trusted_message("get_settings", "{}"), kSecret, kOrigin,
                                "quvo-app://localhost"));
}

TEST(PageMessage, ArgsThatAreNotJsonAreRefusedWithTheirOwnText) {
  // The third text starts with a complete object: the whole text has to be one JSON value, with
  // nothing left over.
  for (const char* args : {"", "{", "{\"a\":1}{", "undefined"}) {
    auto call = read_page_message(trusted_message("plugin:sql|execute", args), kSecret, kOrigin,
                                  "quvo-app://localhost/");
    ASSERT_FALSE(call) << args;
    EXPECT_EQ(call.error(), "invalid args for command plugin:sql|execute") << args;
  }
}

// 50 MB of arguments would hold the main thread decoding them; they are refused unread, with a
// text that names the limit. Arguments at the limit are still read.
TEST(PageMessage, ArgsPastTheLimitAreRefusedBeforeTheyAreDecoded) {
  // 52,428,800 digits, which the brackets turn into well-formed JSON, so the refusal isn't about
  // syntax.
  const std::string values(50u << 20, '1');
  auto huge = read_page_message(trusted_message("plugin:sql|execute", "[" + values + "]"), kSecret,
                                kOrigin, "quvo-app://localhost/");
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error(), "the call's arguments are larger than 16 MiB and were not read");
  // Not even its JSON is looked at: broken JSON past the limit gets the same answer.
  auto broken = read_page_message(trusted_message("x", std::string(kMaxArgsBytes + 1, '{')),
                                  kSecret, kOrigin, "quvo-app://localhost/");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), huge.error());

  // The two quotes added below bring the text to exactly kMaxArgsBytes, the largest size still
  // read. One byte more, as in the broken case above, is refused.
  const std::string text(kMaxArgsBytes - 2, 'a');
  auto at_limit = read_page_message(trusted_message("x", "\"" + text + "\""), kSecret, kOrigin,
                                    "quvo-app://localhost/");
  ASSERT_TRUE(at_limit) << at_limit.error();
  EXPECT_EQ(at_limit->args.get_ref<const std::string&>().size(), text.size());
}

// A reader that found the arguments past the limit by their length never copied them: the call is
// refused with the same text, and a message that is not trusted is still refused as not allowed.
TEST(PageMessage, ArgsFoundPastTheLimitUnreadAreRefusedAsTooLarge) {
  PageMessage unread = trusted_message("plugin:sql|execute", "");
  // The argument text is empty here, and decoding it would give the invalid args refusal, so the
  // flag has to be looked at first.
  unread.are_args_past_limit = true;
  auto call = read_page_message(unread, kSecret, kOrigin, "quvo-app://localhost/");
  ASSERT_FALSE(call);
  EXPECT_EQ(call.error(), "the call's arguments are larger than 16 MiB and were not read");

  // With the secret gone, the message is both untrusted and too large; the ACL text shows that
  // trust is decided before size.
  unread.secret = "";
  EXPECT_FALSE(is_trusted(unread, kSecret, kOrigin, "quvo-app://localhost/"));
  auto untrusted = read_page_message(unread, kSecret, kOrigin, "quvo-app://localhost/");
  ASSERT_FALSE(untrusted);
  EXPECT_EQ(untrusted.error(), "Command plugin:sql|execute not allowed by ACL");
}

TEST(PageMessage, ACommandKeepsEveryByteItWasSentWith) {
  // 17 characters, a NUL and 5 more make 23 bytes. Handled as a C string, the command would shrink
  // to plugin:sql|select, a different command to the permission check.
  const std::string command = std::string("plugin:sql|select") + '\0' + "|drop";
  auto call =
      read_page_message(trusted_message(command, "{}"), kSecret, kOrigin, "quvo-app://localhost/");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->command, command);
}

}  // namespace
}  // namespace quvo::shell::core

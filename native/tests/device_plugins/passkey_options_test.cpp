// Passkey options: defaults fill what the page left out, and each refusal names the failing field.
#include "src/device_plugins/passkeys/passkey_options.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace quvo::device_plugins::passkeys {
namespace {

using nlohmann::json;

// Checks how a JSON value becomes register or authenticate options. The base objects hold just the
// required members, and `with` and `without` make changed copies, so a case differs from good
// input only in the keys it names. The success tests look at defaults and at values taken as
// given. The refusal tables pair a bad value with the exact error text, including the element's
// index for a bad credential.
json required_register_members() {
  return {{"challenge", "Y2g"},
          {"rp_id", "quvo.app"},
          {"rp_name", "Quvo"},
          {"user_id", "dXNlcg"},
          {"user_name", "sam"}};
}

// `base` is taken by value, so the caller's object stays as it was. An existing key is overwritten
// and a missing one is added.
json with(json base, const std::string& key, json value) {
  base[key] = std::move(value);
  return base;
}

// Erasing a key that is not there changes nothing, so the key must match the base's spelling for
// the case to test anything.
json without(json base, const std::string& key) {
  base.erase(key);
  return base;
}

TEST(PasskeyOptions, RegisterDefaultsFillWhatIsLeftOut) {
  auto options = read_register_options(required_register_members());
  // Stops the test on a refusal, because the lines below read through the result and need it to
  // hold options.
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->challenge, "Y2g");
  EXPECT_EQ(options->user_display_name, "");
  EXPECT_EQ(options->user_verification, "preferred");
  EXPECT_EQ(options->attestation, "none");
  EXPECT_EQ(options->timeout_ms, 60000u);
  EXPECT_TRUE(options->exclude_credentials.empty());
}

TEST(PasskeyOptions, RegisterMembersGivenAreTakenAsTheyCome) {
  json value = required_register_members();
  value["user_display_name"] = "Sam";
  // This member is checked for being text, not against a list of known words.
  value["user_verification"] = "anything at all";
  // An empty string counts as given, so the default `none` does not replace it.
  value["attestation"] = "";
  // The largest u64, 2^64 - 1. It fits neither a signed 64-bit integer nor a double exactly, so
  // the equality below shows that no such conversion happens on the way.
  value["timeout_ms"] = 18446744073709551615ull;
  // nlohmann/json makes an object of a brace list whose elements are all pairs starting with a
  // string, and an array of other lists. This is therefore an array of two objects, the second
  // with no `transports`.
  value["exclude_credentials"] = {{{"id", "a"}, {"transports", {"usb", "nfc"}}}, {{"id", "b"}}};
  value["rpId"] = 5;  // a key no field has is ignored, whatever it holds
  auto options = read_register_options(value);
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->user_display_name, "Sam");
  EXPECT_EQ(options->user_verification, "anything at all");
  EXPECT_EQ(options->attestation, "");
  EXPECT_EQ(options->timeout_ms, 18446744073709551615ull);
  ASSERT_EQ(options->exclude_credentials.size(), 2u);
  EXPECT_EQ(options->exclude_credentials[0].transports, (std::vector<std::string>{"usb", "nfc"}));
  // Left-out transports read as an empty list, while a left-out `id` is refused.
  EXPECT_TRUE(options->exclude_credentials[1].transports.empty());
}

TEST(PasskeyOptions, AuthenticateDefaultsFillWhatIsLeftOut) {
  auto options = read_authenticate_options({{"challenge", "Y2g"}, {"rp_id", "quvo.app"}});
  ASSERT_TRUE(options) << options.error();
  EXPECT_TRUE(options->allow_credentials.empty());
  EXPECT_EQ(options->user_verification, "preferred");
  EXPECT_EQ(options->timeout_ms, 60000u);
}

// Zero is a given value, so the default of 60000 must not take its place.
TEST(PasskeyOptions, ZeroTimeoutIsAccepted) {
  auto options = read_register_options(with(required_register_members(), "timeout_ms", 0));
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->timeout_ms, 0u);
}

// One bad input with its full error text, used by both refusal tables. `value` is any JSON, since
// some cases are not objects at all.
struct Refused {
  const char* label;
  json value;
  std::string message;
};

void PrintTo(const Refused& c, std::ostream* out) {
  *out << c.label;
}

class RegisterRefused : public testing::TestWithParam<Refused> {};

TEST_P(RegisterRefused, NamesTheFailingField) {
  auto options = read_register_options(GetParam().value);
  // Stops here if the input was accepted, as there would be no error to read below.
  ASSERT_FALSE(options);
  EXPECT_EQ(options.error(), GetParam().message);
}

// Numbers are judged by how JSON holds them: `6e4` parses as floating point and is refused
// although it equals 60000, while -1 is an integer outside u64 and so an invalid value, not an
// invalid type. Optional does not mean nullable: a null display name is refused where a left-out
// one gets its default. Of several missing fields only `challenge` is named. The last four cases
// are no objects, so their messages name no field.
INSTANTIATE_TEST_SUITE_P(
    Table, RegisterRefused,
    testing::Values(
        Refused{"empty", json::object(), "missing field `challenge`"},
        Refused{"camel_case_rp_id",
                with(without(required_register_members(), "rp_id"), "rpId", "quvo.app"),
                "missing field `rp_id`"},
        Refused{"negative_timeout", with(required_register_members(), "timeout_ms", -1),
                "invalid value: integer `-1`, expected u64 for `timeout_ms`"},
        Refused{"fractional_timeout", with(required_register_members(), "timeout_ms", 1.5),
                "invalid type: floating point `1.5`, expected u64 for `timeout_ms`"},
        Refused{"exponent_timeout",
                with(required_register_members(), "timeout_ms", json::parse("6e4")),
                "invalid type: floating point `60000.0`, expected u64 for `timeout_ms`"},
        Refused{"string_timeout", with(required_register_members(), "timeout_ms", "60000"),
                "invalid type: string \"60000\", expected u64 for `timeout_ms`"},
        Refused{"null_display_name",
                with(required_register_members(), "user_display_name", nullptr),
                "invalid type: null, expected a string for `user_display_name`"},
        Refused{"null_credentials",
                with(required_register_members(), "exclude_credentials", nullptr),
                "invalid type: null, expected a sequence for `exclude_credentials`"},
        Refused{"number_challenge", with(required_register_members(), "challenge", 7),
                "invalid type: integer `7`, expected a string for `challenge`"},
        Refused{"string", "options", "invalid type: string \"options\", expected a map"},
        Refused{"number", 3, "invalid type: integer `3`, expected a map"},
        Refused{"boolean", true, "invalid type: boolean `true`, expected a map"},
        Refused{"null", nullptr, "invalid type: null, expected a map"}),
    [](const auto& info) { return std::string(info.param.label); });

// A table belongs to one fixture, so the authenticate reader needs its own to keep the register
// cases away from it.
class AuthenticateRefused : public testing::TestWithParam<Refused> {};

TEST_P(AuthenticateRefused, NamesTheFailingField) {
  auto options = read_authenticate_options(GetParam().value);
  ASSERT_FALSE(options);
  EXPECT_EQ(options.error(), GetParam().message);
}

// The cases below work on copies of this object, so none of them can affect another.
const json kAuthenticate = {{"challenge", "Y2g"}, {"rp_id", "quvo.app"}};

// Elements count from 0, so the `5` in second place is element 1, and it refuses the whole input
// although the entry before it is good. The message runs from the inside out: the bad value, then
// `transports`, then the credential's element and its list. The place inside `transports` is not
// told: `false` is second there, yet only element 0 of `allow_credentials` is named.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthenticateRefused,
    testing::Values(
        Refused{"credential_without_id",
                with(kAuthenticate, "allow_credentials", {{{"transports", {"usb"}}}}),
                "missing field `id` in element 0 of `allow_credentials`"},
        Refused{"credential_that_is_a_number",
                with(kAuthenticate, "allow_credentials", {{{"id", "a"}}, 5}),
                "invalid type: integer `5`, expected a map in element 1 of `allow_credentials`"},
        Refused{"transport_that_is_not_text",
                with(kAuthenticate, "allow_credentials",
                     {{{"id", "a"}, {"transports", {"usb", false}}}}),
                "invalid type: boolean `false`, expected a string for `transports` in element 0 "
                "of `allow_credentials`"},
        Refused{"missing_rp_id", without(kAuthenticate, "rp_id"), "missing field `rp_id`"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quvo::device_plugins::passkeys

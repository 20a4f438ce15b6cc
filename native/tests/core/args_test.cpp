// Argument decoding answers the exact refusal texts: wrong types, ranges, missing keys, nulls.
#include "shell/core/ipc/args.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace quvo::shell::core {
namespace {

using nlohmann::json;

// Checks how Args turns a command's JSON arguments into typed values, and the text it gives on
// refusal. Args takes the command name and a JSON value; a reader such as u32 or string then takes
// a key and answers either the value or an error that names both key and command. The table goes
// through u32 value by value, and the single tests cover the other readers and absent keys.
struct U32Case {
  const char* name;
  json value;
  bool accepted;
  const char* reason;  // what the reader says when it refuses
};

class U32Decoding : public testing::TestWithParam<U32Case> {};

TEST_P(U32Decoding, AcceptsOnlyWholeNumbersInRange) {
  const auto& c = GetParam();
  Args args("read_email", json{{"count", c.value}});
  auto n = args.u32("count");
  // Stops on a mismatch, so the error text below is read only from a result that was refused.
  ASSERT_EQ(n.ok(), c.accepted);
  if (!c.accepted) {
    EXPECT_EQ(n.error(), std::string("invalid args `count` for command `read_email`: ") + c.reason);
  }
}

// The kind of JSON number is judged before its value: 10.0 is whole but still refused as floating
// point. A wrong kind says "invalid type", while an integer outside 0 to 4294967295 says "invalid
// value".
INSTANTIATE_TEST_SUITE_P(
    Table, U32Decoding,
    testing::Values(
        U32Case{"zero", 0, true, ""}, U32Case{"max", 4294967295u, true, ""},
        U32Case{"string", "10", false, "invalid type: string \"10\", expected u32"},
        U32Case{"fraction", 10.5, false, "invalid type: floating point `10.5`, expected u32"},
        U32Case{"whole_float", 10.0, false, "invalid type: floating point `10.0`, expected u32"},
        U32Case{"negative", -1, false, "invalid value: integer `-1`, expected u32"},
        U32Case{"too_big", 4294967296ull, false,
                "invalid value: integer `4294967296`, expected u32"},
        U32Case{"null", nullptr, false, "invalid type: null, expected u32"},
        U32Case{"bool", true, false, "invalid type: boolean `true`, expected u32"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArgsDecoding, MissingKeyNamesKeyAndCommand) {
  Args args("get_calendar_events", json::object());
  auto days = args.u32("days");
  ASSERT_FALSE(days.ok());
  EXPECT_EQ(days.error(),
            "invalid args `days` for command `get_calendar_events`: command get_calendar_events "
            "missing required key days");
}

TEST(ArgsDecoding, SignedSixtyFourBitRange) {
  Args args(
      "create_calendar_event",
      json{{"startMs", -5}, {"endMs", 9223372036854775807ll}, {"big", 9223372036854775808ull}});
  EXPECT_EQ(*args.i64("startMs"), -5);
  EXPECT_EQ(*args.i64("endMs"), 9223372036854775807ll);
  // This is 2^63, one above the signed maximum. It is held as an unsigned number, so an unchecked
  // conversion would turn it negative.
  EXPECT_FALSE(args.i64("big").ok());
}

TEST(ArgsDecoding, StringsAreOnlyJsonStrings) {
  Args args("speak_text", json{{"text", 5}, {"ok", "hi"}});
  EXPECT_EQ(args.string("text").error(),
            "invalid args `text` for command `speak_text`: invalid type: integer `5`, expected a "
            "string");
  EXPECT_EQ(*args.string("ok"), "hi");
}

TEST(ArgsDecoding, OptionalStringAbsentOrNullMeansNone) {
  Args args("open_message_compose", json{{"nothing", nullptr}, {"body", "x"}, {"bad", 1}});
  EXPECT_FALSE(args.optional_string("absent")->has_value());
  EXPECT_FALSE(args.optional_string("nothing")->has_value());
  // Two layers are unwrapped: the result of the decoding, then the optional inside it.
  EXPECT_EQ(**args.optional_string("body"), "x");
  // A value of the wrong type is an error and must not pass for an absent one.
  EXPECT_FALSE(args.optional_string("bad").ok());
}

TEST(ArgsDecoding, ArraysOfStringsRefuseOtherElements) {
  // Outer pairs that start with a string become object members, while the inner lists become
  // arrays.
  Args args("request_health_authorization",
            json{{"types", {"steps", "sleep"}}, {"mixed", {"steps", 3}}, {"text", "steps"}});
  EXPECT_EQ(*args.strings("types"), (std::vector<std::string>{"steps", "sleep"}));
  // One bad element refuses the whole array; the good ones are not returned.
  EXPECT_FALSE(args.strings("mixed").ok());
  // A bare string is not taken as a list of one.
  EXPECT_FALSE(args.strings("text").ok());
}

TEST(ArgsDecoding, NonObjectArgumentsCountAsNone) {
  // Here "text" is an element of an array, not a key, so the lookup finds nothing.
  Args args("speak_text", json::array({"text"}));
  EXPECT_FALSE(args.has("text"));
  EXPECT_FALSE(args.string("text").ok());
}

}  // namespace
}  // namespace quvo::shell::core

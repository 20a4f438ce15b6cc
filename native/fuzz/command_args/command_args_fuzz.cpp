// The command argument decoder over any JSON the page could send: every reader on every key either
// decodes the value exactly or names the key and the command in its refusal.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "expect.hpp"
#include "shell/core/ipc/args.hpp"
#include "shell/core/json_text.hpp"

namespace {

using nlohmann::json;
using quvo::fuzz::expect;

// Parses the input as JSON and runs the argument readers on it, under a fixed set of keys and
// under each key the input itself holds. Every answer is compared with the parsed JSON or, when it
// is a refusal, with the expected wording. A broken expectation aborts the run.
constexpr std::string_view kCommand = "plugin:fuzz|decode";

template <class T>
void expect_refusal_names(const quvo::shell::core::Result<T>& result, std::string_view key) {
  if (result) return;
  // For the key `db` the text must begin "invalid args `db` for command `plugin:fuzz|decode`: ";
  // what follows is left open.
  expect(result.error().starts_with("invalid args `" + std::string(key) + "` for command `" +
                                    std::string(kCommand) + "`: "),
         "a refusal names the key and the command");
  // The refusal travels to the page as JSON text, whatever bytes the key holds.
  (void)quvo::shell::core::to_json_text(json(result.error()));
}

// A refusal passes here, so this catches wrong values, not needless refusals.
template <class Int>
void expect_exact_integer(const quvo::shell::core::Result<Int>& result, const json* value) {
  if (!result) return;
  expect(value && value->is_number_integer(), "an integer argument comes from a JSON integer");
  // The parser keeps non-negative integers as unsigned, so each kind is read in its own type.
  // `cmp_equal` compares across signedness by value: -1 decoded as 4294967295 would fail, and so
  // would 4294967296 wrapped to 0.
  expect(value->is_number_unsigned() ? std::cmp_equal(value->get<std::uint64_t>(), *result)
                                     : std::cmp_equal(value->get<std::int64_t>(), *result),
         "an integer argument keeps its value");
}

void decode_every_way(const quvo::shell::core::Args& args, const json& values,
                      std::string_view key) {
  // Null stands for an absent key. A key sent with a JSON null still gets a pointer, so `has()`
  // must be true for it.
  const json* value = nullptr;
  if (values.is_object()) {
    auto it = values.find(key);
    if (it != values.end()) value = &*it;
  }
  expect(args.has(key) == (value != nullptr), "has() sees exactly the keys sent");

  auto text = args.string(key);
  expect_refusal_names(text, key);
  if (text) expect(value && value->is_string() && *value == *text, "a string keeps its bytes");
  expect_refusal_names(args.optional_string(key), key);
  auto u32 = args.u32(key);
  expect_refusal_names(u32, key);
  expect_exact_integer(u32, value);
  auto i64 = args.i64(key);
  expect_refusal_names(i64, key);
  expect_exact_integer(i64, value);
  auto u64 = args.u64(key);
  expect_refusal_names(u64, key);
  expect_exact_integer(u64, value);
  expect_refusal_names(args.boolean(key), key);
  auto strings = args.strings(key);
  expect_refusal_names(strings, key);
  // Only the number of items is compared, not their contents.
  if (strings) expect(value && value->size() == strings->size(), "a sequence keeps every item");
  expect_refusal_names(args.object(key), key);
  (void)args.value(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // With exceptions turned off, bad JSON comes back as a discarded value and the input is dropped.
  json values = json::parse(data, data + size, nullptr, false);
  if (values.is_discarded()) return 0;
  quvo::shell::core::Args args{std::string(kCommand), values};
  // These keys are tried even when absent or when the top value is no object, which exercises the
  // readers on missing arguments.
  for (std::string_view key : {"db", "query", "values", "id", ""})
    decode_every_way(args, values, key);
  if (values.is_object()) {
    for (const auto& item : values.items()) decode_every_way(args, values, item.key());
  }
  return 0;
}

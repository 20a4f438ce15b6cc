// Strict decoding: integers must fit and not be floats, and each wrong type is named in the text.
#include "shell/core/ipc/args.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "shell/core/ipc/refusals.hpp"
#include "shell/core/json_text.hpp"

namespace quvo::shell::core {
namespace {

using nlohmann::json;

// Turns a command's JSON arguments into typed values or failures. A typed getter looks its key up
// with find, answers missing when it is absent, checks the JSON type, and passes any complaint
// through error, which adds the key and command to the reason. Integer getters share one
// range-checking template, and this function supplies the wording for the value that was found.
std::string describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "integer `" + to_json_text(value) + "`";
    case json::value_t::number_float:
      return "floating point `" + to_json_text(value) + "`";
    case json::value_t::string:
      return "string " + to_json_text(value);
    case json::value_t::array:
      return "sequence";
    case json::value_t::object:
      return "map";
    default:
      return "value";
  }
}

// Whole numbers only: a float, even 10.0, is not an integer argument.
template <class Int>
Result<Int> integer(const json& value, std::string_view expected) {
  // Must come before the signed test, since is_number_integer is also true for unsigned values,
  // and reading a large one as int64 would change it. For u32, 4294967295 passes and 4294967296 is
  // refused.
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
      return static_cast<Int>(n);
    return fail("invalid value: integer `" + std::to_string(n) + "`, expected " +
                std::string(expected));
  }
  if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    // Non-negative values can also be stored as signed, so both ends are checked. The n < 0 test
    // keeps a negative from being cast to unsigned: for i64, -5 would become a huge number and
    // fail the upper bound. For u32 the minimum is 0, so -1 is refused.
    if (n >= static_cast<std::int64_t>(std::numeric_limits<Int>::min()) &&
        (n < 0 || static_cast<std::uint64_t>(n) <=
                      static_cast<std::uint64_t>(std::numeric_limits<Int>::max())))
      return static_cast<Int>(n);
    return fail("invalid value: integer `" + std::to_string(n) + "`, expected " +
                std::string(expected));
  }
  // Floats end up here along with strings, null and the other kinds, so 10.0 is reported as a
  // wrong type, not as a value out of range.
  return fail(invalid_type(value, expected));
}

}  // namespace

std::string invalid_type(const json& value, std::string_view expected) {
  return "invalid type: " + describe(value) + ", expected " + std::string(expected);
}

// Copies of Args share one immutable JSON object, so copying duplicates the command text but not
// the values.
Args::Args(std::string command, json values)
    : command_(std::move(command)),
      values_(
          std::make_shared<const json>(values.is_object() ? std::move(values) : json::object())) {}

Args::~Args() = default;

// The pointer stays valid while any copy of these Args holds the values. A key whose value is null
// still gives a non-null pointer.
const json* Args::find(std::string_view key) const {
  auto it = values_->find(key);
  return it == values_->end() ? nullptr : &*it;
}

// Only for an absent key. A key present with null goes on to the getter's type check and is
// reported as an invalid type.
Failure Args::missing(std::string_view key) const {
  return Failure{invalid_args(command_, key, missing_key(command_, key))};
}

std::string Args::error(std::string_view key, std::string_view reason) const {
  return invalid_args(command_, key, reason);
}

// True for a key whose value is null, which value() can't tell from an absent one.
bool Args::has(std::string_view key) const {
  return find(key) != nullptr;
}

Result<std::string> Args::string(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  if (!v->is_string()) return fail(error(key, invalid_type(*v, "a string")));
  return v->get<std::string>();
}

Result<std::optional<std::string>> Args::optional_string(std::string_view key) const {
  const json* v = find(key);
  if (!v || v->is_null()) return std::optional<std::string>{};
  if (!v->is_string()) return fail(error(key, invalid_type(*v, "a string")));
  return std::optional<std::string>{v->get<std::string>()};
}

Result<std::uint32_t> Args::u32(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  auto n = integer<std::uint32_t>(*v, "u32");
  // The template's text holds only the reason; error ties it to this key and command.
  if (!n) return fail(error(key, n.error()));
  return *n;
}

Result<std::int64_t> Args::i64(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  // The upper bound is 9223372036854775807, so a larger unsigned number is refused instead of
  // turning negative.
  auto n = integer<std::int64_t>(*v, "i64");
  if (!n) return fail(error(key, n.error()));
  return *n;
}

Result<std::uint64_t> Args::u64(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  auto n = integer<std::uint64_t>(*v, "u64");
  if (!n) return fail(error(key, n.error()));
  return *n;
}

Result<bool> Args::boolean(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  if (!v->is_boolean()) return fail(error(key, invalid_type(*v, "a boolean")));
  return v->get<bool>();
}

// All or nothing: the first item that isn't a string fails the whole argument, and the text
// describes that item, not the array. An empty array gives an empty vector.
Result<std::vector<std::string>> Args::strings(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  if (!v->is_array()) return fail(error(key, invalid_type(*v, "a sequence")));
  std::vector<std::string> out;
  out.reserve(v->size());
  for (const auto& item : *v) {
    if (!item.is_string()) return fail(error(key, invalid_type(item, "a string")));
    out.push_back(item.get<std::string>());
  }
  return out;
}

// Returns a copy, so the caller may change it without touching the shared values.
Result<json> Args::object(std::string_view key) const {
  const json* v = find(key);
  if (!v) return missing(key);
  if (!v->is_object()) return fail(error(key, invalid_type(*v, "a map")));
  return *v;
}

json Args::value(std::string_view key) const {
  const json* v = find(key);
  return v ? *v : json();
}

}  // namespace quvo::shell::core

/*
 * Turns the JSON arguments of passkey registration and sign-in into typed options. Each reader
 * wraps the value in a field view, which fails unless it is an object, then takes the fields one
 * after another until the first failure, whose text becomes the result. Credential lists go back
 * through the reader for a single credential, so nested errors gain the element and the list they
 * came from. Keys that are not asked for are ignored.
 */
#include "src/device_plugins/passkeys/passkey_options.hpp"

#include <nlohmann/json.hpp>
#include <string_view>

#include "shell/core/ipc/args.hpp"

namespace quvo::device_plugins::passkeys {
namespace {

namespace core = shell::core;
using nlohmann::json;

std::string quoted(std::string_view key) {
  return "`" + std::string(key) + "`";
}

// The members of one record, read field by field in the record's declared order.
class Fields {
 public:
  // The only way to get a `Fields`, so `find` can rely on having an object.
  static core::Result<Fields> of(const json& value) {
    if (!value.is_object()) return core::fail(core::invalid_type(value, "a map"));
    return Fields(value);
  }

  core::Result<std::string> string(std::string_view key) const {
    const json* member = find(key);
    if (!member) return core::fail("missing field " + quoted(key));
    return as_string(*member, key);
  }

  // The fallback stands in for an absent key only; a key that is present with null or a number
  // fails as a wrong type.
  core::Result<std::string> string_or(std::string_view key, std::string fallback) const {
    const json* member = find(key);
    if (!member) return fallback;
    return as_string(*member, key);
  }

  // A whole number from 0 up; a fraction or an exponent makes it a float, which fails too.
  core::Result<std::uint64_t> u64_or(std::string_view key, std::uint64_t fallback) const {
    const json* member = find(key);
    if (!member) return fallback;
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 range would not survive the signed read below.
    if (member->is_number_unsigned()) return member->get<std::uint64_t>();
    if (member->is_number_integer()) {
      // A JSON value built from a signed C++ integer is stored as signed even when it is not
      // negative, so 5 can arrive here and is accepted, while -5 fails.
      if (member->get<std::int64_t>() >= 0) return member->get<std::uint64_t>();
      return core::fail("invalid value: integer `" + member->dump() + "`, expected u64 for " +
                        quoted(key));
    }
    return core::fail(core::invalid_type(*member, "u64") + " for " + quoted(key));
  }

  core::Result<std::vector<std::string>> strings_or_empty(std::string_view key) const {
    std::vector<std::string> out;
    const json* member = find(key);
    if (!member) return out;
    if (!member->is_array())
      return core::fail(core::invalid_type(*member, "a sequence") + " for " + quoted(key));
    for (const auto& item : *member) {
      // One item of the wrong type fails the whole list; the error names the field but not the
      // item's position.
      auto text = as_string(item, key);
      if (!text) return text.failure();
      out.push_back(std::move(*text));
    }
    return out;
  }

  core::Result<std::vector<AllowCredential>> credentials_or_empty(std::string_view key) const {
    std::vector<AllowCredential> out;
    const json* member = find(key);
    if (!member) return out;
    if (!member->is_array())
      return core::fail(core::invalid_type(*member, "a sequence") + " for " + quoted(key));
    for (std::size_t i = 0; i < member->size(); ++i) {
      auto credential = read_allow_credential((*member)[i]);
      // Adds the position, counted from 0, to the inner text: a second entry without an id gives
      // "missing field `id` in element 1 of `allow_credentials`".
      if (!credential)
        return core::fail(credential.error() + " in element " + std::to_string(i) + " of " +
                          quoted(key));
      out.push_back(std::move(*credential));
    }
    return out;
  }

 private:
  // Keeps a pointer and no copy, so the JSON value must outlive this object; the readers below use
  // it only while their argument is alive.
  explicit Fields(const json& object) : object_(&object) {}

  const json* find(std::string_view key) const {
    auto it = object_->find(key);
    // Null means the key is absent. A key holding JSON null gives a pointer to that null, which
    // the typed readers then refuse.
    return it == object_->end() ? nullptr : &*it;
  }

  static core::Result<std::string> as_string(const json& value, std::string_view key) {
    if (!value.is_string())
      return core::fail(core::invalid_type(value, "a string") + " for " + quoted(key));
    return value.get<std::string>();
  }

  const json* object_;
};

// Moves a read field into its place, or keeps the first failure.
template <class T>
bool take(core::Result<T> read, T& into, std::string& error) {
  // On failure `into` keeps its old value and the false result ends the caller's && chain, so
  // `error` is written at most once per record.
  if (!read) {
    error = read.error();
    return false;
  }
  into = std::move(*read);
  return true;
}

}  // namespace

// These three defaults fill in for absent keys; a value that was sent, even an empty string, is
// kept as it is.
std::string default_user_display_name() {
  return "";
}
std::string default_user_verification() {
  return "preferred";
}
std::string default_attestation() {
  return "none";
}

core::Result<AllowCredential> read_allow_credential(const json& value) {
  auto fields = Fields::of(value);
  if (!fields) return fields.failure();
  AllowCredential out;
  std::string error;
  // && runs from left to right and stops at the first false, so `id` is reported before any
  // trouble in `transports`.
  if (take(fields->string("id"), out.id, error) &&
      take(fields->strings_or_empty("transports"), out.transports, error))
    return out;
  return core::fail(error);
}

core::Result<RegisterOptions> read_register_options(const json& value) {
  auto fields = Fields::of(value);
  if (!fields) return fields.failure();
  RegisterOptions out;
  std::string error;
  // The order of this chain decides which error the caller sees: with `rp_id` missing and
  // `timeout_ms` negative, only the missing `rp_id` is reported. A new field belongs at its
  // declared place in the chain.
  if (take(fields->string("challenge"), out.challenge, error) &&
      take(fields->string("rp_id"), out.rp_id, error) &&
      take(fields->string("rp_name"), out.rp_name, error) &&
      take(fields->string("user_id"), out.user_id, error) &&
      take(fields->string("user_name"), out.user_name, error) &&
      take(fields->string_or("user_display_name", default_user_display_name()),
           out.user_display_name, error) &&
      take(fields->string_or("user_verification", default_user_verification()),
           out.user_verification, error) &&
      take(fields->string_or("attestation", default_attestation()), out.attestation, error) &&
      take(fields->u64_or("timeout_ms", 60000), out.timeout_ms, error) &&
      take(fields->credentials_or_empty("exclude_credentials"), out.exclude_credentials, error))
    return out;
  // Reached only after a `take` has failed, so `error` holds that field's text.
  return core::fail(error);
}

core::Result<AuthenticateOptions> read_authenticate_options(const json& value) {
  auto fields = Fields::of(value);
  if (!fields) return fields.failure();
  AuthenticateOptions out;
  std::string error;
  // `allow_credentials` may be absent and then gives an empty list, while `challenge` and `rp_id`
  // must be there. The timeout falls back to 60000, the same as for registration.
  if (take(fields->string("challenge"), out.challenge, error) &&
      take(fields->string("rp_id"), out.rp_id, error) &&
      take(fields->credentials_or_empty("allow_credentials"), out.allow_credentials, error) &&
      take(fields->string_or("user_verification", default_user_verification()),
           out.user_verification, error) &&
      take(fields->u64_or("timeout_ms", 60000), out.timeout_ms, error))
    return out;
  return core::fail(error);
}

}  // namespace quvo::device_plugins::passkeys

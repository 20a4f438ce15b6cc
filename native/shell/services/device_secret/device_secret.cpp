// The device secret's commands as tasks, one at a time, so that two first asks make one secret.
// The secrets travel only in the answer to "get": never into a log line or an error text.
#include "shell/services/device_secret/device_secret.hpp"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "shell/runtime/log.hpp"
#include "shell/services/device_secret/secret_file.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kLongestSecret = 256;

struct DeviceSecret {
  DeviceSecretPlaces places;
  std::mutex mutex;
};

// A slot's secret and where it is kept.
struct KeptSecret {
  std::string secret;
  bool is_in_keyring = false;
};

core::Result<std::string> random_secret() {
  if (sodium_init() < 0) return core::fail("the cryptography library cannot start");
  unsigned char bytes[kSecretBytes];
  randombytes_buf(bytes, sizeof bytes);
  std::string text(sodium_base64_ENCODED_LEN(sizeof bytes, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, sizeof bytes, sodium_base64_VARIANT_ORIGINAL);
  sodium_memzero(bytes, sizeof bytes);
  text.resize(text.find('\0'));
  return text;
}

bool is_base64_text(const std::string& text) {
  return !text.empty() && text.size() <= kLongestSecret &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '+' || c == '/' || c == '=';
         });
}

// The secret an earlier version kept elsewhere, when the page hands one over.
core::Result<std::optional<std::string>> earlier_secret(const core::Args& args) {
  auto earlier = args.optional_string("earlier");
  if (!earlier) return earlier.failure();
  if (*earlier && !is_base64_text(**earlier))
    return core::fail(args.error("earlier", "expected a base64 text"));
  return std::move(*earlier);
}

void warn_kept_in_file(const std::string& why) {
  runtime::log(runtime::LogLevel::Warn, "device-secret",
               why + "; the secret is kept in a file of the configuration folder");
}

core::Result<std::optional<KeptSecret>> in_file(const DeviceSecretPlace& place,
                                                const std::optional<std::string>& fresh) {
  auto kept = read_secret_file(place.fallback_file);
  if (!kept) return kept.failure();
  if (*kept) return std::optional<KeptSecret>(KeptSecret{std::move(**kept), false});
  if (!fresh) return std::optional<KeptSecret>();
  auto made = make_secret_file(place.fallback_file, *fresh);
  if (!made) return made.failure();
  return std::optional<KeptSecret>(KeptSecret{std::move(*made), false});
}

// The slot's secret; where it holds none, `fresh` is kept in it (none given: none answered).
core::Result<std::optional<KeptSecret>> slot_secret(const DeviceSecretPlace& place,
                                                    const std::optional<std::string>& fresh) {
  auto found = place.keyring->find(place.attributes);
  if (!found) {
    warn_kept_in_file(found.error());
    return in_file(place, fresh);
  }
  if (*found) return std::optional<KeptSecret>(KeptSecret{std::move(**found), true});
  // A secret kept in the file while no keyring answered moves into the keyring that answers now.
  auto in_fallback = read_secret_file(place.fallback_file);
  if (!in_fallback) return in_fallback.failure();
  if (!*in_fallback && !fresh) return std::optional<KeptSecret>();
  std::string secret = *in_fallback ? std::move(**in_fallback) : *fresh;
  if (auto kept = place.keyring->keep(place.attributes, place.label, secret); !kept) {
    warn_kept_in_file(kept.error());
    return in_file(place, secret);
  }
  if (*in_fallback) {
    if (auto removed = remove_secret_file(place.fallback_file); !removed)
      runtime::log(runtime::LogLevel::Warn, "device-secret", removed.error());
  }
  return std::optional<KeptSecret>(KeptSecret{std::move(secret), true});
}

// The secret the version before kept as its current one, from its keyring item or its file; none
// when it kept none, or when neither can be read now (it stays where it is, and is asked for again).
std::optional<std::string> replaced_secret(const DeviceSecretPlace& place) {
  auto found = place.keyring->find(place.attributes);
  if (found && *found) return std::move(**found);
  auto in_file = read_secret_file(place.fallback_file);
  if (in_file && *in_file) return std::move(**in_file);
  return std::nullopt;
}

// The replaced secret goes to the earlier slot, and from where it was once that slot holds it. An
// earlier slot that holds another secret already leaves it where it is, rather than lose either.
void move_replaced_secret(const DeviceSecretPlaces& places) {
  auto replaced = replaced_secret(places.replaced);
  if (!replaced) return;
  auto kept = slot_secret(places.earlier, *replaced);
  if (!kept || !*kept || (*kept)->secret != *replaced) {
    runtime::log(runtime::LogLevel::Warn, "device-secret",
                 "the secret of the version before stays where it was: the earlier slot cannot take it");
    return;
  }
  if (auto removed = remove_secret_file(places.replaced.fallback_file); !removed)
    runtime::log(runtime::LogLevel::Warn, "device-secret", removed.error());
  if (auto cleared = places.replaced.keyring->remove(places.replaced.attributes); !cleared)
    runtime::log(runtime::LogLevel::Warn, "device-secret", cleared.error());
}

// The current secret is always one of this device's own drawing; a secret handed over from an
// earlier place goes to the earlier slot, so what it sealed stays readable until sealed again.
core::Result<json> get(DeviceSecret& device, const core::Args& args) {
  auto earlier = earlier_secret(args);
  if (!earlier) return earlier.failure();
  auto fresh = random_secret();
  if (!fresh) return fresh.failure();
  std::lock_guard lock(device.mutex);
  move_replaced_secret(device.places);
  auto current = slot_secret(device.places.current, std::move(*fresh));
  if (!current) return current.failure();
  json answer = {{"secret", std::move((*current)->secret)},
                 {"inKeyring", (*current)->is_in_keyring}};
  // Without the earlier slot the page still holds the earlier secret where it was, so a failure
  // here leaves it there rather than failing the current secret too.
  auto kept_earlier = slot_secret(device.places.earlier, *earlier);
  if (!kept_earlier)
    runtime::log(runtime::LogLevel::Warn, "device-secret", kept_earlier.error());
  else if (*kept_earlier)
    answer["earlier"] = std::move((*kept_earlier)->secret);
  return answer;
}

// Removes the slots' files and keyring items. A keyring that does not answer fails the call only
// when none of the slots had a file: then the secrets may still be in it.
core::Result<json> forget_slots(DeviceSecret& device,
                                std::initializer_list<const DeviceSecretPlace*> places) {
  std::lock_guard lock(device.mutex);
  bool had_file = false;
  std::optional<core::Failure> keyring_failure;
  for (const DeviceSecretPlace* place : places) {
    auto in_fallback = read_secret_file(place->fallback_file);
    had_file = had_file || (in_fallback && *in_fallback);
    if (auto removed = remove_secret_file(place->fallback_file); !removed) return removed.failure();
    if (auto cleared = place->keyring->remove(place->attributes); !cleared && !keyring_failure)
      keyring_failure = cleared.failure();
  }
  if (keyring_failure && !had_file) return *keyring_failure;
  return json();
}

}  // namespace

core::Plugin make_device_secret_plugin(DeviceSecretPlaces places) {
  auto device = std::make_shared<DeviceSecret>();
  device->places = std::move(places);
  return {"device-secret",
          {core::task_command("get",
                              [device](const core::Call& call) { return get(*device, call.args); }),
           core::task_command("forget_earlier",
                              [device](const core::Call&) {
                                return forget_slots(*device, {&device->places.earlier});
                              }),
           core::task_command("forget", [device](const core::Call&) {
             return forget_slots(*device, {&device->places.earlier, &device->places.current,
                                           &device->places.replaced});
           })}};
}

}  // namespace quvo::shell::services

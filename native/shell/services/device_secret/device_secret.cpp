// The device secret's commands as tasks, one at a time, so that two first asks make one secret.
// The secret travels only in the answer to "get": never into a log line or an error text.
#include "shell/services/device_secret/device_secret.hpp"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <nlohmann/json.hpp>

#include "shell/runtime/log.hpp"
#include "shell/services/device_secret/secret_file.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kLongestSecret = 256;

struct DeviceSecret {
  DeviceSecretPlace place;
  std::shared_ptr<gtk::Keyring> keyring;
  std::mutex mutex;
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

// The secret an earlier version kept elsewhere, which becomes this device's secret when none is
// kept yet; absent, a new one is drawn.
core::Result<std::string> first_secret(const core::Args& args) {
  auto earlier = args.optional_string("earlier");
  if (!earlier) return earlier.failure();
  if (!*earlier) return random_secret();
  if (!is_base64_text(**earlier))
    return core::fail(args.error("earlier", "expected a base64 text"));
  return std::move(**earlier);
}

json answer(std::string secret, bool is_in_keyring) {
  return {{"secret", std::move(secret)}, {"inKeyring", is_in_keyring}};
}

core::Result<json> in_file(const DeviceSecret& device, const std::string& fresh) {
  auto kept = read_secret_file(device.place.fallback_file);
  if (!kept) return kept.failure();
  if (*kept) return answer(std::move(**kept), false);
  auto made = make_secret_file(device.place.fallback_file, fresh);
  if (!made) return made.failure();
  return answer(std::move(*made), false);
}

core::Result<json> get(DeviceSecret& device, const core::Args& args) {
  auto fresh = first_secret(args);
  if (!fresh) return fresh.failure();
  std::lock_guard lock(device.mutex);
  const auto& place = device.place;
  auto found = device.keyring->find(place.attributes);
  if (!found) {
    runtime::log(runtime::LogLevel::Warn, "device-secret",
                 found.error() + "; the secret is kept in a file of the configuration folder");
    return in_file(device, *fresh);
  }
  if (*found) return answer(std::move(**found), true);
  // A secret kept in the file while no keyring answered moves into the keyring that answers now.
  auto in_fallback = read_secret_file(place.fallback_file);
  if (!in_fallback) return in_fallback.failure();
  std::string secret = *in_fallback ? std::move(**in_fallback) : std::move(*fresh);
  if (auto kept = device.keyring->keep(place.attributes, place.label, secret); !kept) {
    runtime::log(runtime::LogLevel::Warn, "device-secret",
                 kept.error() + "; the secret is kept in a file of the configuration folder");
    return in_file(device, secret);
  }
  if (*in_fallback) {
    if (auto removed = remove_secret_file(place.fallback_file); !removed)
      runtime::log(runtime::LogLevel::Warn, "device-secret", removed.error());
  }
  return answer(std::move(secret), true);
}

// Removes the file, and the keyring's item. A keyring that does not answer fails the call only
// when there was no file: then the secret may still be in it.
core::Result<json> forget(DeviceSecret& device) {
  std::lock_guard lock(device.mutex);
  const auto& place = device.place;
  auto in_fallback = read_secret_file(place.fallback_file);
  const bool had_file = in_fallback && *in_fallback;
  if (auto removed = remove_secret_file(place.fallback_file); !removed) return removed.failure();
  auto cleared = device.keyring->remove(place.attributes);
  if (!cleared && !had_file) return cleared.failure();
  return json();
}

}  // namespace

core::Plugin make_device_secret_plugin(DeviceSecretPlace place,
                                       std::shared_ptr<gtk::Keyring> keyring) {
  auto device = std::make_shared<DeviceSecret>();
  device->place = std::move(place);
  device->keyring = std::move(keyring);
  return {"device-secret",
          {core::task_command("get",
                              [device](const core::Call& call) { return get(*device, call.args); }),
           core::task_command("forget", [device](const core::Call&) { return forget(*device); })}};
}

}  // namespace quvo::shell::services

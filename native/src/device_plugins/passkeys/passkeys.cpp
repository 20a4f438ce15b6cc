#include "src/device_plugins/passkeys/passkeys.hpp"

#include <nlohmann/json.hpp>

#include "src/device_plugins/device_plugin.hpp"
#include "src/device_plugins/passkeys/passkey_options.hpp"

namespace quvo::device_plugins::passkeys {
namespace {

namespace core = shell::core;
using nlohmann::json;

constexpr const char* kNotSupported = "passkeys are not supported on this platform";

// The `options` argument read as a record; a reading failure is the argument error for `options`.
template <class Options>
core::Result<Options> options_of(const core::Call& call,
                                 core::Result<Options> (*read)(const json&)) {
  auto value = call.args.object("options");
  if (!value) return value.failure();
  auto options = read(*value);
  if (!options) return core::fail(call.args.error("options", options.error()));
  return options;
}

core::Result<json> passkey_register(const core::Call& call) {
  if (auto options = options_of(call, read_register_options); !options) return options.failure();
  return core::fail(kNotSupported);
}

core::Result<json> passkey_authenticate(const core::Call& call) {
  if (auto options = options_of(call, read_authenticate_options); !options)
    return options.failure();
  return core::fail(kNotSupported);
}

core::Result<json> passkey_is_available(const core::Call&) {
  return json(false);
}

}  // namespace

core::Result<core::Plugin> init() {
  return device_plugin("passkeys",
                       {core::task_command("passkey_register", passkey_register),
                        core::task_command("passkey_authenticate", passkey_authenticate),
                        core::task_command("passkey_is_available", passkey_is_available)});
}

}  // namespace quvo::device_plugins::passkeys

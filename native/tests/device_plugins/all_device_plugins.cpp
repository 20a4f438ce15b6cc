// Registering each device plugin's init result; a plugin that fails to build fails the test.
#include "tests/device_plugins/plugin_harness.hpp"

#include <stdexcept>

#include "mobile-plugins/audio-capture/src/lib/audio_capture.hpp"
#include "mobile-plugins/contacts/src/lib/contacts.hpp"
#include "mobile-plugins/healthkit/src/lib/healthkit.hpp"
#include "mobile-plugins/messages/src/lib/messages.hpp"
#include "mobile-plugins/passkeys/src/lib/passkeys.hpp"
#include "shell/core/builder.hpp"

namespace quvo::device_plugins {

PluginHarness::PluginHarness() {
  shell::core::Builder builder;
  for (auto init :
       {healthkit::init, contacts::init, messages::init, audio_capture::init, passkeys::init}) {
    auto plugin = init();
    if (!plugin) throw std::runtime_error(plugin.error());
    builder.plugin(std::move(*plugin));
  }
  shell::core::Permission everything = [](std::string_view, const shell::core::Caller&) {
    return true;
  };
  app = std::make_unique<shell::core::App>(std::move(builder), nullptr, everything, main);
}

}  // namespace quvo::device_plugins

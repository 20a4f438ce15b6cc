// Registering each device plugin's init result.
#include "tests/device_plugins/all_device_plugins.hpp"

#include <stdexcept>

#include "mobile-plugins/audio-capture/src/lib/audio_capture.hpp"
#include "mobile-plugins/contacts/src/lib/contacts.hpp"
#include "mobile-plugins/healthkit/src/lib/healthkit.hpp"
#include "mobile-plugins/messages/src/lib/messages.hpp"
#include "mobile-plugins/passkeys/src/lib/passkeys.hpp"

namespace quvo::device_plugins {

std::vector<shell::core::Plugin> all_device_plugins() {
  std::vector<shell::core::Plugin> plugins;
  for (auto init :
       {healthkit::init, contacts::init, messages::init, audio_capture::init, passkeys::init}) {
    auto plugin = init();
    if (!plugin) throw std::runtime_error(plugin.error());
    plugins.push_back(std::move(*plugin));
  }
  return plugins;
}

}  // namespace quvo::device_plugins

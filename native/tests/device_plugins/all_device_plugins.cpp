// Registering each device plugin's init result.
#include "tests/device_plugins/all_device_plugins.hpp"

#include <stdexcept>

#include "src/device_plugins/audio_capture/audio_capture.hpp"
#include "src/device_plugins/contacts/contacts.hpp"
#include "src/device_plugins/healthkit/healthkit.hpp"
#include "src/device_plugins/messages/messages.hpp"
#include "src/device_plugins/passkeys/passkeys.hpp"

namespace quvo::device_plugins {

// The plugins come back in the order of the list below.
std::vector<shell::core::Plugin> all_device_plugins() {
  std::vector<shell::core::Plugin> plugins;
  for (auto init :
       {healthkit::init, contacts::init, messages::init, audio_capture::init, passkeys::init}) {
    auto plugin = init();
    // GoogleTest's ASSERT macros need a function returning void, so a failed init is thrown
    // instead. That also works where the result initialises a fixture member, and GoogleTest
    // reports the exception as a failure.
    if (!plugin) throw std::runtime_error(plugin.error());
    plugins.push_back(std::move(*plugin));
  }
  return plugins;
}

}  // namespace quvo::device_plugins

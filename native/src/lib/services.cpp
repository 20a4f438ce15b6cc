#include "src/lib/services.hpp"

#include "mobile-plugins/audio-capture/src/lib/audio_capture.hpp"
#include "mobile-plugins/contacts/src/lib/contacts.hpp"
#include "mobile-plugins/healthkit/src/lib/healthkit.hpp"
#include "mobile-plugins/messages/src/lib/messages.hpp"
#include "mobile-plugins/passkeys/src/lib/passkeys.hpp"
#include "shell/core/builder.hpp"
#include "shell/services/event.hpp"
#include "src/lib/fatal.hpp"

namespace quvo::app {
namespace {

void add_device_plugin(shell::core::Builder& builder,
                       shell::core::Result<shell::core::Plugin> plugin) {
  if (!plugin) fatal("valid plugin: " + plugin.error());
  builder.plugin(std::move(*plugin));
}

}  // namespace

// In this order: single-instance guard, logging, notifications, file access, file dialogs, SQL
// storage, the device plugins (healthkit, contacts, messages, audio-capture, passkeys), deep links,
// URL opener, global shortcuts, updater.
void register_services(shell::core::Builder& builder) {
  // The shell's core services, which every page may reach through the permission table.
  builder.plugin(shell::services::make_event_plugin());

  add_device_plugin(builder, device_plugins::healthkit::init());
  add_device_plugin(builder, device_plugins::contacts::init());
  add_device_plugin(builder, device_plugins::messages::init());
  add_device_plugin(builder, device_plugins::audio_capture::init());
  add_device_plugin(builder, device_plugins::passkeys::init());
}

}  // namespace quvo::app

#include "src/lib/services.hpp"

#include "shell/core/builder.hpp"
#include "shell/services/event.hpp"
#include "shell/services/global_shortcut.hpp"
#include "shell/services/notification.hpp"

namespace quvo::app {

// In this order: single-instance guard, logging, notifications, file access, file dialogs, SQL
// storage, the device plugins (healthkit, contacts, messages, audio-capture, passkeys), deep links,
// URL opener, global shortcuts, updater.
void register_services(shell::core::Builder& builder) {
  // The shell's core services, which every page may reach through the permission table.
  builder.plugin(shell::services::make_event_plugin());
  builder.plugin(shell::services::make_notification_plugin());     // after logging
  builder.plugin(shell::services::make_global_shortcut_plugin());  // after the URL opener
}

}  // namespace quvo::app

// The guard and deep links share one list of launches; the dialog and fs share one picked scope.
#include "src/app/startup/services.hpp"

#include <memory>

#include "shell/core/builder.hpp"
#include "shell/core/process_arguments.hpp"
#include "shell/gtk/file_dialog.hpp"
#include "shell/gtk/launch_uri.hpp"
#include "shell/services/deep_link.hpp"
#include "shell/services/dialog.hpp"
#include "shell/services/event.hpp"
#include "shell/services/fs/fs.hpp"
#include "shell/services/fs/fs_scope.hpp"
#include "shell/services/global_shortcut.hpp"
#include "shell/services/log.hpp"
#include "shell/services/notification.hpp"
#include "shell/services/opener.hpp"
#include "shell/services/resources.hpp"
#include "shell/services/single_instance.hpp"
#include "shell/services/sql/sql.hpp"
#include "shell/services/updater/updater.hpp"
#include "shell/services/window.hpp"
#include "src/app/startup/fatal.hpp"
#include "src/device_plugins/audio_capture/audio_capture.hpp"
#include "src/device_plugins/contacts/contacts.hpp"
#include "src/device_plugins/healthkit/healthkit.hpp"
#include "src/device_plugins/messages/messages.hpp"
#include "src/device_plugins/passkeys/passkeys.hpp"

namespace quvo::app {
namespace {

void add_device_plugin(shell::core::Builder& builder,
                       shell::core::Result<shell::core::Plugin> plugin) {
  if (!plugin) fatal("valid plugin: " + plugin.error());
  builder.plugin(std::move(*plugin));
}

}  // namespace

namespace services = shell::services;

// In this order: single-instance guard, logging, notifications, file access, file dialogs, SQL
// storage, the device plugins (healthkit, contacts, messages, audio-capture, passkeys), deep links,
// URL opener, global shortcuts, updater.
void register_services(shell::core::Builder& builder) {
  // Later launches reach the deep-link service through the guard; the application itself does
  // nothing with them.
  auto launches = std::make_shared<services::SecondLaunches>();
  builder.plugin(services::make_single_instance_plugin(
      launches, [](shell::core::AppHandle&, const services::Launch&) {}));

  builder.plugin(services::make_log_plugin(shell::runtime::LogLevel::Info));
  builder.plugin(services::make_notification_plugin());

  // The files picked in the open dialog are the only ones the file service, and the application's
  // own file reading through the managed scope, read.
  auto picked_files = std::make_shared<services::FsScope>();
  builder.manage(picked_files);
  builder.plugin(services::make_fs_plugin(picked_files));
  builder.plugin(services::make_dialog_plugin(picked_files, shell::gtk::show_open_dialog));
  // The front end's one database: the local store of conversations, memory and documents.
  builder.plugin(services::make_sql_plugin({"sqlite:quvo.db"}));

  add_device_plugin(builder, device_plugins::healthkit::init());
  add_device_plugin(builder, device_plugins::contacts::init());
  add_device_plugin(builder, device_plugins::messages::init());
  add_device_plugin(builder, device_plugins::audio_capture::init());
  add_device_plugin(builder, device_plugins::passkeys::init());

  builder.plugin(services::make_deep_link_plugin(launches, shell::core::process_arguments()));
  builder.plugin(services::make_opener_plugin(shell::gtk::launch_uri));
  builder.plugin(services::make_global_shortcut_plugin());

  auto resources = std::make_shared<services::ResourceTable>();
  builder.plugin(services::make_updater_plugin(resources));

  // The shell's core services, which every page may reach through the permission table.
  builder.plugin(services::make_event_plugin());
  builder.plugin(services::make_window_plugin());
  builder.plugin(services::make_resources_plugin(resources));
}

}  // namespace quvo::app

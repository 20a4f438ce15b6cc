#include "src/lib/services.hpp"

#include <memory>

#include "shell/core/builder.hpp"
#include "shell/core/process_arguments.hpp"
#include "shell/services/deep_link.hpp"
#include "shell/services/event.hpp"
#include "shell/services/resources.hpp"
#include "shell/services/single_instance.hpp"
#include "shell/services/updater.hpp"

namespace quvo::app {

namespace services = shell::services;

// In this order: single-instance guard, logging, notifications, file access, file dialogs, SQL
// storage, the device plugins (healthkit, contacts, messages, audio-capture, passkeys), deep links,
// URL opener, global shortcuts, updater.
void register_services(shell::core::Builder& builder) {
  // The shell's core services, which every page may reach through the permission table.
  builder.plugin(services::make_event_plugin());
  auto resources = std::make_shared<services::ResourceTable>();
  builder.plugin(services::make_resources_plugin(resources));

  // Later launches reach the deep-link service through the guard; the application itself does
  // nothing with them.
  auto launches = std::make_shared<services::SecondLaunches>();
  builder.plugin(services::make_single_instance_plugin(
      launches, [](shell::core::AppHandle&, const services::Launch&) {}));

  builder.plugin(services::make_deep_link_plugin(launches, shell::core::process_arguments()));

  builder.plugin(services::make_updater_plugin(resources));
}

}  // namespace quvo::app

#include "src/lib/services.hpp"

#include "shell/core/builder.hpp"
#include "shell/services/event.hpp"

namespace quvo::app {

void register_services(shell::core::Builder& builder) {
  // The shell's core services, which every page may reach through the permission table.
  builder.plugin(shell::services::make_event_plugin());
}

}  // namespace quvo::app

// The desktop-context rows of the command table, over the seams they are given.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/plugin.hpp"
#include "src/platform/event_store.hpp"

namespace quvo::platform {
class DisplayCapture;
class HealthKit;
}  // namespace quvo::platform

namespace quvo::app {

struct ConnectorSeams {
  platform::EventStoreFactory new_event_store;
  std::shared_ptr<platform::HealthKit> health_kit;
  std::shared_ptr<platform::DisplayCapture> displays;
};

// Calendar, reminders, mail, contacts, health, battery, focus, screen; each a task.
std::vector<shell::core::Command> connector_command_rows(ConnectorSeams seams);

}  // namespace quvo::app

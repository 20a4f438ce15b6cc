// One table built once from the inline, speech and connector groups, searched by command name.
#include "src/lib/dispatcher.hpp"

#include "shell/core/invoke.hpp"
#include "src/lib/command_tables.hpp"

namespace quvo::app {
namespace {

const std::vector<shell::core::Command>& command_table() {
  static const std::vector<shell::core::Command> table = [] {
    std::vector<shell::core::Command> all;
    for (auto group : {inline_commands(), speech_commands(), connector_commands()})
      for (auto& command : group) all.push_back(std::move(command));
    return all;
  }();
  return table;
}

}  // namespace

bool handle_invoke(shell::core::Invoke& call, shell::core::AppHandle& app) {
  return shell::core::dispatch(command_table(), call.command, call, app);
}

}  // namespace quvo::app

// One call from the page: a command name, its JSON arguments, who called and how to answer.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/ipc/caller.hpp"
#include "shell/core/ipc/reply.hpp"

namespace quvo::shell::core {

struct Invoke {
  std::string command;
  nlohmann::json args;
  Caller caller;
  Reply reply;
};

}  // namespace quvo::shell::core

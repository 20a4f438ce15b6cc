// A command table and the plugin that carries one under its name ("plugin:<name>|<command>").
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "shell/core/ipc/args.hpp"
#include "shell/core/ipc/caller.hpp"
#include "shell/core/ipc/reply.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::core {

class AppHandle;
struct Invoke;

// Inline: answered on the main thread before dispatch returns. Task: run on the task pool.
// Deferred: started on the main thread with the reply handle, answered whenever the work ends.
enum class Run { Inline, Task, Deferred };

struct Call {
  const Args& args;
  AppHandle& app;
  const Caller& caller;
};

using Body = std::function<Result<nlohmann::json>(const Call&)>;
// The body takes the reply over (moves it out) when it answers later; one that throws before
// taking it is answered with the exception's text.
using DeferredBody = std::function<void(const Call&, Reply&)>;

struct Command {
  std::string name;
  Run run = Run::Inline;
  Body body;
  DeferredBody deferred;
};

Command inline_command(std::string name, Body body);
Command task_command(std::string name, Body body);
Command deferred_command(std::string name, DeferredBody body);

struct Plugin {
  std::string name;
  std::vector<Command> commands;
  // Runs once when the application is built, in registration order; a failure ends start-up.
  std::function<Result<void>(AppHandle&)> setup;
};

// Finds the row whose name equals `call.command` exactly and runs it by its kind; a body that
// throws answers the exception's text. Returns false, leaving the reply untouched, when no row
// matches. Main thread.
bool dispatch(const std::vector<Command>& table, std::string_view name, Invoke& call,
              AppHandle& app);

}  // namespace quvo::shell::core

// Running a table row inline, deferred or on the task pool; a body's exception becomes its answer.
#include "shell/core/plugin.hpp"

#include <exception>
#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"

namespace quvo::shell::core {
namespace {

// Exceptions from a body become its error answer; nothing unwinds past a command.
Result<nlohmann::json> run_guarded(const Body& body, const Call& call) {
  try {
    return body(call);
  } catch (const std::exception& e) {
    return fail(e.what());
  } catch (...) {
    return fail("command failed");
  }
}

}  // namespace

Command inline_command(std::string name, Body body) {
  return Command{std::move(name), Run::Inline, std::move(body), {}};
}

Command task_command(std::string name, Body body) {
  return Command{std::move(name), Run::Task, std::move(body), {}};
}

Command deferred_command(std::string name, DeferredBody body) {
  return Command{std::move(name), Run::Deferred, {}, std::move(body)};
}

bool dispatch(const std::vector<Command>& table, std::string_view name, Invoke& call,
              AppHandle& app) {
  const Command* row = nullptr;
  for (const auto& command : table) {
    if (command.name == name) {
      row = &command;
      break;
    }
  }
  if (!row) return false;

  Args args(row->name, std::move(call.args));
  switch (row->run) {
    case Run::Inline: {
      Call c{args, app, call.caller};
      call.reply.answer(run_guarded(row->body, c));
      break;
    }
    case Run::Deferred: {
      Call c{args, app, call.caller};
      try {
        row->deferred(c, call.reply);
      } catch (const std::exception& e) {
        call.reply.reject(e.what());  // no-op if the body already took the reply
      }
      break;
    }
    case Run::Task: {
      // The pool takes copyable jobs; the reply is shared so that it still answers exactly once.
      auto reply = std::make_shared<Reply>(std::move(call.reply));
      app.spawn_task(
          [body = row->body, args = std::move(args), caller = call.caller, reply, app]() mutable {
            Call c{args, app, caller};
            reply->answer(run_guarded(body, c));
          });
      break;
    }
  }
  return true;
}

}  // namespace quvo::shell::core

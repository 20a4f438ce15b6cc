// Calls go straight to a table's dispatch under an allow-all check; waiting pumps the fake context.
#include "tests/fakes/command_harness.hpp"

#include <gtest/gtest.h>

#include "shell/core/builder.hpp"
#include "shell/core/invoke.hpp"

namespace quvo::tests {

// Builds an application with no context and runs commands straight from a table of rows. `start`
// hands back a recorder, and `call` adds a blocking wait on it. Neither runs main-thread jobs, so
// a command that answers from such a job needs `start` followed by `pump_until`.
CommandHarness::CommandHarness(std::function<void(shell::core::Builder&)> manage) {
  shell::core::Builder builder;
  if (manage) manage(builder);
  shell::core::Permission allow_all = [](std::string_view, const shell::core::Caller&) {
    return true;
  };
  app_ = std::make_unique<shell::core::App>(std::move(builder), nullptr, allow_all, main_);
}

// Members go in reverse order, so the application is destroyed before the `main_` it was handed.
CommandHarness::~CommandHarness() = default;

RecordedReply CommandHarness::start(const std::vector<shell::core::Command>& rows,
                                    const std::string& name, nlohmann::json args) {
  RecordedReply recorded;
  shell::core::Invoke call{name, std::move(args), {"main", "main", true}, recorded.reply()};
  auto app = handle();
  if (!shell::core::dispatch(rows, name, call, app)) ADD_FAILURE() << "no row named " << name;
  return recorded;
}

Answer CommandHarness::call(const std::vector<shell::core::Command>& rows, const std::string& name,
                            nlohmann::json args) {
  auto recorded = start(rows, name, std::move(args));
  auto answer = recorded.wait(20'000);
  if (!answer) {
    ADD_FAILURE() << name << " gave no answer";
    // The failure is already recorded; this gives the test an error answer to read instead of an
    // empty optional.
    return Answer{shell::core::Reply::Kind::Error, "no answer"};
  }
  return *answer;
}

bool CommandHarness::pump_until(const std::function<bool()>& is_done,
                                std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!is_done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    // Waits at most 20 ms for a job, so a condition that another thread makes true without posting
    // is still noticed soon.
    main_.run_until_idle(20);
  }
  return true;
}

}  // namespace quvo::tests

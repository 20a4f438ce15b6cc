// An application with no window for command tests: dispatches calls to a table of rows and waits
// for their answers, and pumps the main context so that native event listeners run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/plugin.hpp"
#include "tests/fakes/fake_main_context.hpp"
#include "tests/fakes/recorded_reply.hpp"

namespace quvo::tests {

class CommandHarness {
 public:
  // `manage` places the application's managed state on the builder.
  explicit CommandHarness(std::function<void(shell::core::Builder&)> manage = {});
  ~CommandHarness();

  shell::core::AppHandle handle() { return shell::core::AppHandle(*app_); }

  // Starts the call; the recorded reply answers once the command has.
  RecordedReply start(const std::vector<shell::core::Command>& rows, const std::string& name,
                      nlohmann::json args = nlohmann::json::object());
  // Starts the call and waits for its one answer.
  Answer call(const std::vector<shell::core::Command>& rows, const std::string& name,
              nlohmann::json args = nlohmann::json::object());

  // Runs main-thread jobs until `is_done` holds or `limit` passes; answers `is_done()`.
  bool pump_until(const std::function<bool()>& is_done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  FakeMainContext main_;
  std::unique_ptr<shell::core::App> app_;
};

}  // namespace quvo::tests

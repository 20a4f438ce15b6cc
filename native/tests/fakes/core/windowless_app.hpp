// An application without windows for tests, whose main thread is the test's: page calls are routed
// as our own page's in the window "main", command rows are dispatched directly, and what the
// application posts to the main thread waits in a queue until the test runs it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/builder.hpp"
#include "shell/core/ipc/caller.hpp"
#include "shell/core/plugin.hpp"
#include "tests/fakes/core/fake_main_context.hpp"
#include "tests/fakes/core/fake_window.hpp"
#include "tests/fakes/core/recorded_reply.hpp"
#include "tests/fakes/temp_dir.hpp"

namespace quvo::shell::core {
struct ApplicationContext;
}

namespace quvo::tests {

// Our own page in the window "main".
inline const shell::core::Caller kMainPage{"main", "main", true};

struct WindowlessSetup {
  // The configuration, grants and assets; none where the code under test reads none.
  std::shared_ptr<const shell::core::ApplicationContext> context;
  // Which command keys pass; when empty every key does, as the grants are tested on their own.
  shell::core::Permission permits;
  // The application's data folder; `has_own_data_dir` makes a fresh one that goes with the app.
  std::optional<std::filesystem::path> data_dir;
  bool has_own_data_dir = false;
  // A fake window attached as "main".
  bool has_main_window = false;
  // Runs the plugins' setup at once; a plugin whose setup fails fails the construction.
  bool sets_up_plugins = false;
};

class WindowlessApp {
 public:
  explicit WindowlessApp(shell::core::Builder builder = {}, WindowlessSetup setup = {});
  explicit WindowlessApp(std::vector<shell::core::Plugin> plugins, WindowlessSetup setup = {});
  ~WindowlessApp();
  WindowlessApp(const WindowlessApp&) = delete;
  WindowlessApp& operator=(const WindowlessApp&) = delete;

  shell::core::App& app() { return *app_; }
  shell::core::AppHandle handle() { return shell::core::AppHandle(*app_); }
  const std::filesystem::path& data_dir() const;

  // Routes a page call through the router, running main-thread jobs until its one answer comes.
  Answer call(const std::string& command, nlohmann::json args = nlohmann::json::object(),
              int timeout_ms = 30000);
  // The answer's JSON value; a test failure and null when the call failed.
  nlohmann::json value(const std::string& command, nlohmann::json args = nlohmann::json::object());

  // Dispatches straight to a table's rows; the recorded reply answers once the command has.
  RecordedReply start(const std::vector<shell::core::Command>& rows, const std::string& name,
                      nlohmann::json args = nlohmann::json::object());
  // Dispatches straight to a table's rows and waits for the one answer.
  Answer call(const std::vector<shell::core::Command>& rows, const std::string& name,
              nlohmann::json args = nlohmann::json::object());

  // Runs main-thread jobs until `is_done` holds or `limit` passes; answers `is_done()`.
  bool pump_until(const std::function<bool()>& is_done,
                  std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Runs what is queued on the main thread, and what that queues.
  void settle() { main.run_pending(); }

  // The JSON values delivered to page callback `id`, in order.
  std::vector<nlohmann::json> delivered_to(std::uint32_t id);

  FakeMainContext main;
  FakeWindow window;
  RecordingWebView webview;
  std::vector<int> exit_codes;

 private:
  std::optional<TempDir> own_data_;
  std::optional<std::filesystem::path> data_dir_;
  std::unique_ptr<shell::core::App> app_;
};

}  // namespace quvo::tests

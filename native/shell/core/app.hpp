// The application object: plugins, the page's call router, events, managed state, the worker
// pools and the windows the user-interface layer attaches. Lives as long as the process.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/builder.hpp"
#include "shell/core/event_bus.hpp"
#include "shell/core/ipc/invoke_router.hpp"
#include "shell/runtime/blocking_pool.hpp"
#include "shell/runtime/task_pool.hpp"

namespace quvo::shell::core {

struct ApplicationContext;
class MainContext;
class WindowPort;
class WebViewPort;

class App {
 public:
  // `permits` is the permission authority's answer for a plugin command key and its caller.
  App(Builder builder, std::shared_ptr<const ApplicationContext> context, Permission permits,
      MainContext& main);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs every plugin's setup in registration order; the first failure is returned.
  Result<void> setup_plugins();
  // Runs the application's setup step, once, when the windows exist.
  Result<void> setup_application();
  // Registers a plugin while the application runs (a service of the setup step), after its own
  // setup succeeds. Main thread, never from inside a command.
  Result<void> add_plugin(Plugin plugin);

  // Entry of every page call. Main thread.
  void route(Invoke call);
  // Entry of every menu or tray item activation. Main thread.
  void menu_event(std::string_view item_id);

  void attach_window(std::string label, WindowPort* window);
  void attach_webview(WebViewPort* webview);
  void set_exit(std::function<void(int)> exit);
  void set_app_data_dir(std::optional<std::filesystem::path> dir);

  const std::vector<Plugin>& plugins() const { return plugins_; }
  const nlohmann::json& page_settings() const { return page_settings_; }

 private:
  friend class AppHandle;

  std::vector<Plugin> plugins_;
  std::shared_ptr<ManagedState> state_;
  MenuHandler menu_handler_;
  SetupStep setup_;
  InvokeHandler invoke_handler_;
  nlohmann::json page_settings_;
  std::shared_ptr<const ApplicationContext> context_;
  Permission permits_;
  MainContext& main_;
  EventBus events_;
  std::map<std::string, WindowPort*, std::less<>> windows_;
  std::function<void(int)> exit_;
  std::optional<std::filesystem::path> app_data_dir_;
  // Last members: their workers stop before anything they might touch is destroyed.
  runtime::BlockingPool blocking_;
  runtime::TaskPool tasks_;
};

}  // namespace quvo::shell::core

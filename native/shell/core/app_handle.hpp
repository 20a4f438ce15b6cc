// A cheap, copyable handle on the application, given to commands, listeners and setup steps.
// Any thread, except where a member says main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "shell/core/event_bus.hpp"
#include "shell/core/managed_state.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::runtime {
class BlockingPool;
class TaskPool;
}  // namespace quvo::shell::runtime

namespace quvo::shell::core {

class App;
struct ApplicationContext;
struct Plugin;
class WindowPort;

class AppHandle {
 public:
  explicit AppHandle(App& app) : app_(&app) {}

  void emit(std::string event, const nlohmann::json& payload) const;
  std::uint32_t listen(std::string event, EventBus::NativeListener listener) const;
  EventBus& events() const;

  template <class T>
  std::shared_ptr<T> state() const {
    return managed().get<T>();
  }
  // Places state under management after start-up (setup steps, plugin setup).
  template <class T>
  void manage(std::shared_ptr<T> value) const {
    managed().manage(std::move(value));
  }

  void post_main(std::function<void()> job) const;
  bool is_main_thread() const;
  void spawn_task(std::function<void()> job) const;
  runtime::TaskPool& tasks() const;
  runtime::BlockingPool& blocking() const;

  // Registers a plugin while the application runs; see App::add_plugin. Main thread.
  Result<void> plugin(Plugin plugin) const;

  const ApplicationContext& context() const;
  // The window with this label, or null. Main thread.
  WindowPort* window(std::string_view label) const;
  Result<std::filesystem::path> app_data_dir() const;
  // Ends the event loop and the process with `code`.
  void exit(int code) const;
  // Hands a menu item's activation to the application's menu handler. Main thread.
  void menu_event(std::string_view item_id) const;

 private:
  ManagedState& managed() const;
  App* app_;
};

}  // namespace quvo::shell::core

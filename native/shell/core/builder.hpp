// Collects what an application is made of, in order: plugins, managed state, handlers.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/managed_state.hpp"
#include "shell/core/plugin.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::core {

class AppHandle;
struct Invoke;

// The application's own command dispatcher: true when it took the call.
using InvokeHandler = std::function<bool(Invoke&, AppHandle&)>;
using MenuHandler = std::function<void(AppHandle&, std::string_view item_id)>;
using SetupStep = std::function<Result<void>(AppHandle&)>;

class Builder {
 public:
  Builder& plugin(Plugin plugin);
  template <class T>
  Builder& manage(std::shared_ptr<T> value) {
    state_->manage(std::move(value));
    return *this;
  }
  Builder& on_menu_event(MenuHandler handler);
  Builder& setup(SetupStep step);
  Builder& invoke_handler(InvokeHandler handler);
  // Values the page reads from the bridge at start (e.g. server addresses).
  Builder& page_settings(nlohmann::json settings);

 private:
  friend class App;
  std::vector<Plugin> plugins_;
  std::shared_ptr<ManagedState> state_ = std::make_shared<ManagedState>();
  MenuHandler menu_handler_;
  SetupStep setup_;
  InvokeHandler invoke_handler_;
  nlohmann::json page_settings_ = nlohmann::json::object();
};

}  // namespace quvo::shell::core

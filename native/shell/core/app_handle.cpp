// The handle's members forward to the application; the data folder is an error until it is known.
#include "shell/core/app_handle.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "shell/core/app.hpp"
#include "shell/core/main_context.hpp"
#include "shell/core/plugin.hpp"

namespace quvo::shell::core {

// Gives outside code its way into the application through one raw pointer, so copies are cheap but
// none may be used after the App is gone. Events, jobs and state go straight to the App's own
// members, while adding a plugin and menu events go back through its methods. References handed
// out belong to the application, not to the handle.
void AppHandle::emit(std::string event, const nlohmann::json& payload) const {
  app_->events_.emit(std::move(event), payload);
}

std::uint32_t AppHandle::listen(std::string event, EventBus::NativeListener listener) const {
  return app_->events_.listen(std::move(event), std::move(listener));
}

EventBus& AppHandle::events() const {
  return app_->events_;
}

ManagedState& AppHandle::managed() const {
  return *app_->state_;
}

void AppHandle::post_main(std::function<void()> job) const {
  app_->main_.post(std::move(job));
}

bool AppHandle::is_main_thread() const {
  return app_->main_.is_main_thread();
}

void AppHandle::spawn_task(std::function<void()> job) const {
  app_->tasks_.spawn(std::move(job));
}

runtime::TaskPool& AppHandle::tasks() const {
  return app_->tasks_;
}

runtime::BlockingPool& AppHandle::blocking() const {
  return app_->blocking_;
}

Result<void> AppHandle::plugin(Plugin plugin) const {
  return app_->add_plugin(std::move(plugin));
}

const ApplicationContext& AppHandle::context() const {
  return *app_->context_;
}

WindowPort* AppHandle::window(std::string_view label) const {
  // The map compares with std::less<>, so the label is looked up without building a std::string.
  auto it = app_->windows_.find(label);
  return it == app_->windows_.end() ? nullptr : it->second;
}

Result<std::filesystem::path> AppHandle::app_data_dir() const {
  if (!app_->app_data_dir_) return fail("unknown path: the application data directory");
  // The caller gets a copy, which a later set_app_data_dir does not change.
  return *app_->app_data_dir_;
}

void AppHandle::exit(int code) const {
  // std::exit runs the atexit handlers and static destructors but does not unwind the stack, so
  // local objects of the callers are not destroyed.
  if (app_->exit_)
    app_->exit_(code);
  else
    std::exit(code);
}

void AppHandle::menu_event(std::string_view item_id) const {
  app_->menu_event(item_id);
}

}  // namespace quvo::shell::core

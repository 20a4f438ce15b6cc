// Starting plugins in order, routing each page call and guarding the menu handler's exceptions.
#include "shell/core/app.hpp"

#include <exception>

#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "shell/runtime/log.hpp"

namespace quvo::shell::core {

// Holds the application's parts, taken over from the builder, and starts and calls them. Plugin
// setups, the setup step, page calls and menu events each get an AppHandle made on the spot,
// through which they reach back into this object. Plugins share one list: routing reads it, and a
// plugin added at run time joins it only once its own setup has succeeded.
App::App(Builder builder, std::shared_ptr<const ApplicationContext> context, Permission permits,
         MainContext& main)
    : plugins_(std::move(builder.plugins_)),
      state_(std::move(builder.state_)),
      menu_handler_(std::move(builder.menu_handler_)),
      setup_(std::move(builder.setup_)),
      invoke_handler_(std::move(builder.invoke_handler_)),
      page_settings_(std::move(builder.page_settings_)),
      context_(std::move(context)),
      permits_(std::move(permits)),
      main_(main),
      events_(main) {}

App::~App() = default;

namespace {

// A plugin without a setup function counts as started. A failure gets the plugin's name in front,
// so the caller can pass it on unchanged.
Result<void> start_plugin(const Plugin& plugin, AppHandle& handle) {
  if (!plugin.setup) return {};
  auto done = plugin.setup(handle);
  if (!done) return fail("plugin " + plugin.name + " failed to start: " + done.error());
  return {};
}

}  // namespace

Result<void> App::setup_plugins() {
  AppHandle handle(*this);
  for (const auto& plugin : plugins_) {
    // Plugins before the failing one have already run their setup; those after it are not started.
    if (auto started = start_plugin(plugin, handle); !started) return started;
  }
  return {};
}

Result<void> App::add_plugin(Plugin plugin) {
  AppHandle handle(*this);
  if (auto started = start_plugin(plugin, handle); !started) return started;
  // This may move the list to new storage, so references and iterators taken from plugins() do not
  // outlast it.
  plugins_.push_back(std::move(plugin));
  return {};
}

Result<void> App::setup_application() {
  if (!setup_) return {};
  AppHandle handle(*this);
  return setup_(handle);
}

void App::route(Invoke call) {
  Routes routes{permits_, plugins_, invoke_handler_};
  route_invoke(routes, std::move(call), AppHandle(*this));
}

void App::menu_event(std::string_view item_id) {
  if (!menu_handler_) return;
  AppHandle handle(*this);
  try {
    menu_handler_(handle, item_id);
  } catch (const std::exception& e) {
    runtime::log(runtime::LogLevel::Error, "menu", std::string("handler failed: ") + e.what());
  }
}

void App::attach_window(std::string label, WindowPort* window) {
  // The map only borrows the window, and attaching a label again replaces the earlier pointer.
  windows_[std::move(label)] = window;
}

void App::attach_webview(WebViewPort* webview) {
  events_.attach(webview);
}

void App::set_exit(std::function<void(int)> exit) {
  // Until a function is stored here, AppHandle::exit ends the process through std::exit.
  exit_ = std::move(exit);
}

void App::set_app_data_dir(std::optional<std::filesystem::path> dir) {
  app_data_dir_ = std::move(dir);
}

}  // namespace quvo::shell::core

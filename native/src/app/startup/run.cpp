// Start-up in order: display, context, the windows' pages (loading from here on), services,
// plugins, the windows' attachment to the application, the loop; each failure is fatal.
#include "src/app/startup/run.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/app_paths.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/assets/asset_table.hpp"
#include "shell/gtk/event_loop.hpp"
#include "shell/gtk/main_context.hpp"
#include "shell/gtk/webview/main_window.hpp"
#include "src/app/meeting/meeting_capture_state.hpp"
#include "src/app/startup/application_context.hpp"
#include "src/app/startup/context_thread.hpp"
#include "src/app/startup/embedded_assets.hpp"
#include "src/app/startup/fatal.hpp"
#include "src/app/startup/host_settings.hpp"
#include "src/app/startup/services.hpp"
#include "src/app/startup/setup.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;
namespace gtk = shell::gtk;

std::shared_ptr<const core::ApplicationContext> make_context() {
  return build_context_or_exit([] {
    auto assets = core::AssetTable::from_blob(embedded_asset_blob());
    if (!assets) throw std::runtime_error("embedded assets: " + assets.error());
    return build_application_context(std::move(*assets));
  });
}

gtk::WindowSpec window_spec(const core::WindowConfig& config) {
  gtk::WindowSpec spec;
  spec.label = config.label;
  spec.url = config.url;
  spec.title = config.title;
  spec.width = static_cast<int>(config.width);
  spec.height = static_cast<int>(config.height);
  spec.min_width = static_cast<int>(config.min_width.value_or(0));
  spec.min_height = static_cast<int>(config.min_height.value_or(0));
  spec.center = config.center;
  spec.maximized = config.maximized;
  spec.decorations = config.decorations;
  spec.resizable = config.resizable;
  spec.visible = config.visible;
  spec.focus = config.focus;
  if (config.background_color) {
    const auto& c = *config.background_color;
    spec.background_rgba[0] = c.red;
    spec.background_rgba[1] = c.green;
    spec.background_rgba[2] = c.blue;
    spec.background_rgba[3] = c.alpha;
  }
  return spec;
}

}  // namespace

void run(const TestSwitches& switches) {
  if (!gtk::initialize()) fatal("cannot open a display");
  gtk::GlibMainContext main_context;

  // The page first: its web process starts while the services and plugins below set themselves up.
  auto context = make_context();
  const auto& config = context->config;
  auto data_dir = core::resolve_app_data_dir(config.identity.identifier);
  const nlohmann::json page_settings = host_settings();
  const auto& icon = context->default_window_icon;
  gtk::set_default_window_icon(icon.rgba, static_cast<int>(icon.width));
  std::vector<std::unique_ptr<gtk::MainWindow>> windows;
  for (const auto& window : config.windows) {
    if (!window.create) continue;
    gtk::WebViewSpec webview;
    webview.scheme = std::string(kAssetScheme);
    webview.data_dir =
        data_dir.value_or(std::filesystem::temp_directory_path() / config.identity.identifier);
    webview.automation = switches.automation;
    webview.mock_capture_devices = switches.mock_capture_devices;
    webview.assets = &context->assets;
    auto opened = gtk::MainWindow::open(window_spec(window), webview, page_settings);
    if (!opened) fatal("error while running the application: " + opened.error());
    windows.push_back(std::move(*opened));
  }

  core::Builder builder;
  register_services(builder);
  builder.manage(std::make_shared<MeetingCaptureState>());
  install_handlers(builder);
  builder.page_settings(page_settings);

  core::Permission permits = [context](std::string_view key, const core::Caller& caller) {
    return context->acl.allows(key, caller);
  };
  core::App app(std::move(builder), context, permits, main_context);
  app.set_app_data_dir(data_dir);

  if (auto started = app.setup_plugins(); !started)
    fatal("error while running the application: " + started.error());

  for (const auto& window : windows) window->attach(app);

  int code = gtk::run_event_loop(app, [&app] {
    if (auto done = app.setup_application(); !done)
      fatal("error while running the application: " + done.error());
  });
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace quvo::app

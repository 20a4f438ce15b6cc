// The tray menu's rows and their clicks; a left click on the icon shows or hides the window.
#include "src/app/desktop/tray.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app_handle.hpp"
#include "shell/core/window_port.hpp"
#include "src/app/desktop/tray_image.hpp"
#include "src/app/desktop/voice_state.hpp"
#include "src/app/desktop/window_events.hpp"
#include "src/app/startup/fatal.hpp"

namespace quvo::app {

namespace core = shell::core;
namespace gtk = shell::gtk;

std::vector<gtk::TrayMenuEntry> tray_menu() {
  auto idle = tray_texts("idle");
  return {
      {"open", "Open Quvo"}, {}, {std::string(kListenItemId), std::string(idle.listen_label)}, {},
      {"quit", "Quit Quvo"},
  };
}

core::Result<std::shared_ptr<gtk::TrayMenuItem>> build_tray(const core::AppHandle& app) {
  auto image = tray_image();
  if (!image) fatal("failed to decode tray icon");

  gtk::TrayIconSettings settings;
  settings.id = std::string(kTrayId);
  settings.image = std::move(*image);
  settings.tooltip = std::string(tray_texts("idle").tooltip);
  settings.menu = tray_menu();
  settings.on_menu_event = [app](std::string_view id) { handle_tray_menu_event(app, id); };
  settings.on_icon_event = [app](const gtk::TrayIconEvent& event) {
    handle_tray_icon_event(app, event);
  };
  auto icon = gtk::make_tray_icon(std::move(settings));
  if (!icon) return icon.failure();

  auto listen = (*icon)->menu_item(kListenItemId);
  auto icons = app.state<gtk::TrayIcons>();
  if (!icons) {
    icons = std::make_shared<gtk::TrayIcons>();
    app.manage(icons);
  }
  icons->add(std::move(*icon));
  return listen;
}

void handle_tray_menu_event(const core::AppHandle& app, std::string_view item_id) {
  if (item_id == kListenItemId) {
    present_and_emit(app, kToggleEvent, nullptr);
  } else if (item_id == "open") {
    show_main_window(app);
  } else if (item_id == "quit") {
    app.exit(0);
  }
}

void handle_tray_icon_event(const core::AppHandle& app, const gtk::TrayIconEvent& event) {
  if (event.button != gtk::PointerButton::Left || event.state != gtk::ButtonState::Up) return;
  auto* window = app.window(kMainWindow);
  if (!window) return;
  if (is_hidden(*window))
    show_main_window(app);
  else
    (void)window->hide();
}

}  // namespace quvo::app

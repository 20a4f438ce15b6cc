// The setup step in order: vault, device secret, tray, menu, window, listeners, clipboard monitor,
// free shortcut.
#include "src/app/startup/setup.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app_handle.hpp"
#include "shell/core/builder.hpp"
#include "shell/runtime/log.hpp"
#include "src/app/desktop/clipboard_monitor.hpp"
#include "src/app/desktop/listen_item.hpp"
#include "src/app/desktop/menus.hpp"
#include "src/app/desktop/tray.hpp"
#include "src/app/desktop/voice_state.hpp"
#include "src/app/desktop/window_events.hpp"
#include "src/app/dispatch/dispatcher.hpp"
#include "src/app/startup/device_secret_setup.hpp"
#include "src/app/startup/vault_setup.hpp"

namespace quvo::app {

void install_handlers(shell::core::Builder& builder) {
  builder.on_menu_event(handle_menu_event);
  builder.setup(setup_app);
  builder.invoke_handler(make_dispatcher(platform_command_seams()));
}

shell::core::Result<void> setup_app(shell::core::AppHandle& app) {
  if (auto vault = register_vault(app); !vault) return vault;
  if (auto secret = register_device_secret(app); !secret) return secret;

  // Step 2, the activation policy: an ordinary application with a window and a taskbar entry is
  // what this desktop gives every process with a window; there is nothing to set.

  auto listen_item = build_tray(app);
  if (!listen_item) return listen_item.failure();

  if (auto menu = build_app_menu(app); !menu) return menu;

  setup_main_window(app);

  app.manage(std::make_shared<ListenItem>(std::move(*listen_item)));

  app.listen(std::string(kVoiceStateEvent),
             [app](const nlohmann::json& payload) { on_voice_state(app, payload); });

  start_clipboard_monitor(app);

  app.listen(std::string(kResponseEvent),
             [app](const nlohmann::json& payload) { on_response(app, payload); });

  // Many desktops hold Alt+Space for their window menu. The window, the tray and the menu still
  // start listening, so a shortcut taken elsewhere is said once and the app goes on without it.
  if (auto shortcut = register_toggle_shortcut(app); !shortcut)
    shell::runtime::log(shell::runtime::LogLevel::Warn, "shortcut",
                        shortcut.error() + "; starting without it");
  return {};
}

}  // namespace quvo::app

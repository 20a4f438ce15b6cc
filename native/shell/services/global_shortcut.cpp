// Start-up puts a keybinder-backed shortcut registry under management, with nothing bound yet.
#include "shell/services/global_shortcut.hpp"

#include "shell/core/app_handle.hpp"
#include "shell/gtk/global_shortcut.hpp"

namespace quvo::shell::services {

core::Plugin make_global_shortcut_plugin() {
  return {"global-shortcut", {}, [](core::AppHandle& app) -> core::Result<void> {
            app.manage(gtk::make_global_shortcuts());
            return {};
          }};
}

}  // namespace quvo::shell::services

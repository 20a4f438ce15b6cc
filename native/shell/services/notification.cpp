// Start-up puts libnotify, named after the product, under management for native callers.
#include "shell/services/notification.hpp"

#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/gtk/notifications.hpp"

namespace quvo::shell::services {

core::Plugin make_notification_plugin() {
  return {"notification", {}, [](core::AppHandle& app) -> core::Result<void> {
            const auto& name = app.context().config.identity.product_name;
            app.manage(gtk::make_desktop_notifications(name));
            return {};
          }};
}

}  // namespace quvo::shell::services

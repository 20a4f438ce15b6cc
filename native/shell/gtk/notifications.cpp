// Showing notifications through libnotify, escaping the body only for servers that read markup.
#include "shell/gtk/notifications.hpp"

#include "shell/gtk/glib_ownership.hpp"

#include <libnotify/notify.h>

namespace quvo::shell::gtk {
namespace {

// A server that reads bodies as markup would swallow "<b>" and turn "&amp;" into "&"; one that
// does not would show the escapes themselves. Ask each time: the server may change.
bool server_reads_body_markup() {
  GList* caps = notify_get_server_caps();
  bool reads = g_list_find_custom(caps, "body-markup", reinterpret_cast<GCompareFunc>(g_strcmp0));
  g_list_free_full(caps, g_free);
  return reads;
}

class Libnotify : public DesktopNotifications {
 public:
  explicit Libnotify(const std::string& app_name) {
    if (!notify_is_initted()) notify_init(app_name.c_str());
  }

  core::Result<void> show(const std::string& title, const std::string& body) override {
    OwnedChars text(server_reads_body_markup() ? g_markup_escape_text(body.c_str(), -1)
                                               : g_strdup(body.c_str()));
    Owned<NotifyNotification> notification(
        notify_notification_new(title.c_str(), text.get(), nullptr));
    OwnedError error;
    if (notify_notification_show(notification.get(), error.out())) return {};
    return core::fail("cannot show the notification: " + error.text());
  }
};

}  // namespace

std::shared_ptr<DesktopNotifications> make_desktop_notifications(const std::string& app_name) {
  return std::make_shared<Libnotify>(app_name);
}

}  // namespace quvo::shell::gtk

// The desktop-notification service: the native side shows notifications through the
// `gtk::DesktopNotifications` it places under management. The page calls none of it.
#pragma once

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

core::Plugin make_notification_plugin();

}  // namespace quvo::shell::services

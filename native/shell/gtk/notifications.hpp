// Desktop notifications through the session's notification server. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

class DesktopNotifications {
 public:
  virtual ~DesktopNotifications() = default;
  // `title` and `body` are plain UTF-8 text, shown as the characters they are.
  virtual core::Result<void> show(const std::string& title, const std::string& body) = 0;
};

// libnotify, introducing the process as `app_name`.
std::shared_ptr<DesktopNotifications> make_desktop_notifications(const std::string& app_name);

}  // namespace quvo::shell::gtk

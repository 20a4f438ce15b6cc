// Opening an address through GIO's default handler, its error text as the failure.
#include "shell/gtk/launch_uri.hpp"

#include "shell/gtk/glib_ownership.hpp"

#include <gio/gio.h>

namespace quvo::shell::gtk {

core::Result<void> launch_uri(const std::string& uri) {
  OwnedError error;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, error.out()))
    return core::fail(error.text("cannot open " + uri));
  return {};
}

}  // namespace quvo::shell::gtk

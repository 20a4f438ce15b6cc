// Opening an address through GIO's default handler, its error text as the failure.
#include "shell/gtk/launch_uri.hpp"

#include <gio/gio.h>

namespace quvo::shell::gtk {

core::Result<void> launch_uri(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    std::string message = error ? error->message : "cannot open " + uri;
    if (error) g_error_free(error);
    return core::fail(message);
  }
  return {};
}

}  // namespace quvo::shell::gtk

// A test's own connection to the session bus, apart from the one GLib shares in the process; null
// when there is no bus. The caller owns it.
#pragma once

#include <gio/gio.h>

#include "shell/gtk/glib_ownership.hpp"

namespace quvo::tests {

inline GDBusConnection* open_session_connection() {
  shell::gtk::OwnedChars address(
      g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (!address) return nullptr;
  return g_dbus_connection_new_for_address_sync(
      address.get(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
}

}  // namespace quvo::tests

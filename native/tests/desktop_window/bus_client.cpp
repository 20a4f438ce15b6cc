// Calls go out asynchronously and the main loop turns until they answer, so our objects can reply.
#include "tests/desktop_window/bus_client.hpp"

#include "tests/desktop_window/main_loop.hpp"
#include "tests/fakes/session_connection.hpp"

namespace quvo::tests {
namespace {

struct PendingCall {
  bool done = false;
  GVariant* answer = nullptr;
  std::string error;
};

void on_answer(GObject* source, GAsyncResult* result, gpointer data) {
  auto* pending = static_cast<PendingCall*>(data);
  GError* error = nullptr;
  pending->answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  if (error) pending->error = error->message;
  g_clear_error(&error);
  pending->done = true;
}

}  // namespace

BusClient::BusClient() : connection_(open_session_connection()) {}

BusClient::~BusClient() {
  if (connection_) g_object_unref(connection_);
}

GVariant* BusClient::call(const std::string& destination, const std::string& path,
                          const char* interface, const char* method, GVariant* args,
                          std::string* error) {
  PendingCall pending;
  g_dbus_connection_call(connection_, destination.c_str(), path.c_str(), interface, method, args,
                         nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, on_answer, &pending);
  turn_main_loop_until([&] { return pending.done; });
  if (error) *error = pending.error;
  return pending.answer;
}

GVariant* BusClient::property(const std::string& destination, const std::string& path,
                              const char* interface, const char* name) {
  GVariant* answer = call(destination, path, "org.freedesktop.DBus.Properties", "Get",
                          g_variant_new("(ss)", interface, name));
  if (!answer) return nullptr;
  GVariant* value = nullptr;
  g_variant_get(answer, "(v)", &value);
  g_variant_unref(answer);
  return value;
}

bool BusClient::has_owner(const char* name) {
  GVariant* answer = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", g_variant_new("(s)", name));
  if (!answer) return false;
  gboolean owned = FALSE;
  g_variant_get(answer, "(b)", &owned);
  g_variant_unref(answer);
  return owned;
}

std::string BusClient::own_name() {
  GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  std::string name = session ? g_dbus_connection_get_unique_name(session) : "";
  if (session) g_object_unref(session);
  return name;
}

}  // namespace quvo::tests

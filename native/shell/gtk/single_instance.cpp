// Holding the bus name on a thread of its own; a later process calls Launch on it, same user only.
#include "shell/gtk/single_instance.hpp"

#include "shell/gtk/glib_ownership.hpp"

#include <gio/gio.h>
#include <unistd.h>

#include <memory>
#include <thread>

namespace quvo::shell::gtk {

// Object paths and interface names allow no '-', which reverse-domain names may hold.
core::Result<BusNames> bus_names(const std::string& app_id) {
  std::string plain = app_id;
  for (char& c : plain)
    if (c == '-') c = '_';
  std::string path = "/" + plain;
  for (char& c : path)
    if (c == '.') c = '/';
  BusNames names{app_id + ".SingleInstance", path + "/SingleInstance", plain + ".SingleInstance"};
  if (!g_dbus_is_name(names.bus.c_str()) || g_dbus_is_unique_name(names.bus.c_str()) ||
      !g_variant_is_object_path(names.path.c_str()) ||
      !g_dbus_is_interface_name(names.interface.c_str()))
    return core::fail("no session-bus name can be made from the identifier " + app_id);
  return names;
}

namespace {

// RequestName's flag and answers (the bus daemon's numbers).
constexpr guint32 kDoNotQueue = 4;
constexpr guint32 kPrimaryOwner = 1;
constexpr guint32 kAlreadyOwner = 4;
constexpr int kCallTimeoutMs = 10000;
constexpr const char* kLaunchMethod = "Launch";
constexpr int kClaimAttempts = 3;

std::string introspection(const std::string& interface) {
  return "<node><interface name='" + interface + "'><method name='" + kLaunchMethod +
         "'><arg type='as' name='args' direction='in'/><arg type='s' name='cwd' direction='in'/>"
         "</method></interface></node>";
}

// The session bus admits only our user by default; the check keeps that true under any policy.
bool is_our_user(GDBusConnection* connection, const gchar* sender) {
  if (!sender) return false;
  OwnedError error;
  OwnedVariant reply(g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetConnectionUnixUser", g_variant_new("(s)", sender), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, error.out()));
  if (!reply) return false;
  guint32 uid = 0;
  g_variant_get(reply.get(), "(u)", &uid);
  return uid == getuid();
}

// D-Bus strings must be UTF-8; argv and folder names need not be.
std::string valid_utf8(const std::string& text) {
  OwnedChars valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return valid.get();
}

core::Result<void> hand_over(GDBusConnection* connection, const BusNames& names,
                             const Launch& launch) {
  std::vector<std::string> args;
  for (const auto& arg : launch.args) args.push_back(valid_utf8(arg));
  std::vector<const gchar*> strv;
  for (const auto& arg : args) strv.push_back(arg.c_str());
  std::string cwd = valid_utf8(launch.cwd);
  OwnedError error;
  OwnedVariant reply(g_dbus_connection_call_sync(
      connection, names.bus.c_str(), names.path.c_str(), names.interface.c_str(), kLaunchMethod,
      g_variant_new("(@ass)", g_variant_new_strv(strv.data(), static_cast<gssize>(strv.size())),
                    cwd.c_str()),
      nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, error.out()));
  if (!reply) return core::fail("the running instance did not take the launch: " + error.text());
  return {};
}

// Asked after a failed hand-over, when the bus has let go of a holder that left: no owner means the
// name is free to take.
bool has_owner(GDBusConnection* connection, const BusNames& names) {
  OwnedError error;
  OwnedVariant reply(g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "NameHasOwner", g_variant_new("(s)", names.bus.c_str()), G_VARIANT_TYPE("(b)"),
      G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, error.out()));
  if (!reply) return true;
  gboolean owned = TRUE;
  g_variant_get(reply.get(), "(b)", &owned);
  return owned;
}

gboolean quit_loop(gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop*>(loop));
  return G_SOURCE_REMOVE;
}

}  // namespace

struct SingleInstance::Native {
  GMainContext* context = g_main_context_new();
  GMainLoop* loop = nullptr;
  Owned<GDBusConnection> connection;
  GDBusNodeInfo* node = nullptr;
  guint registration = 0;
  OnLaunch on_launch;
  std::thread thread;

  ~Native() {
    if (thread.joinable()) {
      // Quitting from inside the loop: a quit that came before the loop ran would be lost.
      GSource* source = g_idle_source_new();
      g_source_set_callback(source, quit_loop, loop, nullptr);
      g_source_attach(source, context);
      g_source_unref(source);
      thread.join();
    }
    if (registration) g_dbus_connection_unregister_object(connection.get(), registration);
    if (connection) g_dbus_connection_close_sync(connection.get(), nullptr, nullptr);
    connection.reset();
    if (node) g_dbus_node_info_unref(node);
    if (loop) g_main_loop_unref(loop);
    g_main_context_unref(context);
  }

  // Connects, offers the launch method and asks for the name; answers RequestName's reply.
  core::Result<guint32> request(const gchar* address, const BusNames& names);
};

namespace {

void on_method_call(GDBusConnection* connection, const gchar* sender, const gchar*, const gchar*,
                    const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                    gpointer data) {
  if (g_strcmp0(method, kLaunchMethod) != 0) {
    g_dbus_method_invocation_return_dbus_error(
        invocation, "org.freedesktop.DBus.Error.UnknownMethod", "no such method");
    return;
  }
  if (!is_our_user(connection, sender)) {
    g_dbus_method_invocation_return_dbus_error(invocation,
                                               "org.freedesktop.DBus.Error.AccessDenied",
                                               "launches are taken only from the same user");
    return;
  }
  Launch launch;
  GVariantIter* iter = nullptr;
  const gchar* cwd = nullptr;
  g_variant_get(parameters, "(as&s)", &iter, &cwd);
  const gchar* arg = nullptr;
  while (g_variant_iter_loop(iter, "&s", &arg)) launch.args.emplace_back(arg);
  g_variant_iter_free(iter);
  launch.cwd = cwd;
  g_dbus_method_invocation_return_value(invocation, nullptr);
  static_cast<SingleInstance::Native*>(data)->on_launch(std::move(launch));
}

const GDBusInterfaceVTable kVtable = {on_method_call, nullptr, nullptr, {}};

}  // namespace

core::Result<guint32> SingleInstance::Native::request(const gchar* address, const BusNames& names) {
  OwnedError error;
  connection.reset(g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, error.out()));
  if (!connection) return core::fail("cannot connect to the session bus: " + error.text());
  node = g_dbus_node_info_new_for_xml(introspection(names.interface).c_str(), error.out());
  if (!node) return core::fail(error.text());
  // Offered before the name is taken, so a launch that races our start finds the method.
  registration =
      g_dbus_connection_register_object(connection.get(), names.path.c_str(), node->interfaces[0],
                                        &kVtable, this, nullptr, error.out());
  if (!registration) return core::fail(error.text());
  OwnedVariant reply(g_dbus_connection_call_sync(
      connection.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "RequestName", g_variant_new("(su)", names.bus.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"),
      G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, error.out()));
  if (!reply) return core::fail("cannot ask for " + names.bus + ": " + error.text());
  guint32 answer = 0;
  g_variant_get(reply.get(), "(u)", &answer);
  return answer;
}

SingleInstance::SingleInstance(std::unique_ptr<Native> native) : native_(std::move(native)) {}

SingleInstance::~SingleInstance() = default;

core::Result<InstanceClaim> SingleInstance::claim(const std::string& app_id, const Launch& launch,
                                                  OnLaunch on_launch) {
  auto names = bus_names(app_id);
  if (!names) return names.failure();
  OwnedError error;
  OwnedChars address(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
  if (!address) return core::fail("no session bus: " + error.text());

  // A holder that is just quitting can still own the name when we ask and be gone before it
  // answers the hand-over; the name is then free, and asking again takes it.
  for (int attempt = 1;; ++attempt) {
    auto native = std::make_unique<Native>();
    native->on_launch = on_launch;
    // Launch calls are dispatched to the context that is the thread's default at registration.
    g_main_context_push_thread_default(native->context);
    auto answer = native->request(address.get(), *names);
    g_main_context_pop_thread_default(native->context);
    if (!answer) return answer.failure();

    if (*answer == kPrimaryOwner || *answer == kAlreadyOwner) {
      native->loop = g_main_loop_new(native->context, FALSE);
      native->thread = std::thread([context = native->context, loop = native->loop] {
        g_main_context_push_thread_default(context);
        g_main_loop_run(loop);
        g_main_context_pop_thread_default(context);
      });
      return InstanceClaim{std::unique_ptr<SingleInstance>(new SingleInstance(std::move(native))),
                           {}};
    }
    g_dbus_connection_unregister_object(native->connection.get(), native->registration);
    native->registration = 0;
    auto handover = hand_over(native->connection.get(), *names, launch);
    if (handover || attempt == kClaimAttempts || has_owner(native->connection.get(), *names))
      return InstanceClaim{nullptr, std::move(handover)};
  }
}

}  // namespace quvo::shell::gtk

// A stand-in for an instance caught quitting: it holds the bus name, and a launch handed to it
// finds it leaving the bus without an answer.
#pragma once

#include <gio/gio.h>

#include <string>
#include <thread>

#include "shell/gtk/single_instance.hpp"
#include "tests/fakes/session_connection.hpp"

namespace quvo::tests {

// Owns an application's bus name on a connection of its own and answers nothing: the first Launch
// call makes it close that connection. The constructor registers the object and requests the name
// synchronously, then a thread runs the loop that dispatches the call. The destructor stops the
// loop and joins the thread before it releases what the thread was using.
class QuittingHolder {
 public:
  explicit QuittingHolder(const std::string& app_id) {
    auto names = shell::gtk::bus_names(app_id);
    connection_ = names ? open_session_connection() : nullptr;
    if (!connection_) return;
    // GDBus dispatches an object's calls on the context that was the thread default at
    // registration, so context_ has to be pushed here for the thread below to receive Launch.
    g_main_context_push_thread_default(context_);
    const std::string xml = "<node><interface name='" + names->interface +
                            "'><method name='Launch'><arg type='as' direction='in'/>"
                            "<arg type='s' direction='in'/></method></interface></node>";
    node_ = g_dbus_node_info_new_for_xml(xml.c_str(), nullptr);
    static const GDBusInterfaceVTable vtable = {
        [](GDBusConnection* connection, const gchar*, const gchar*, const gchar*, const gchar*,
           GVariant*, GDBusMethodInvocation* invocation, gpointer) {
          g_object_unref(invocation);  // never answered
          // The bus releases the names of a connection that closes, so the name comes free just as
          // the caller loses its answer.
          g_dbus_connection_close_sync(connection, nullptr, nullptr);
        },
        nullptr,
        nullptr,
        {}};
    g_dbus_connection_register_object(connection_, names->path.c_str(), node_->interfaces[0],
                                      &vtable, nullptr, nullptr, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", names->bus.c_str(), 4u), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (reply) {
      guint32 answer = 0;
      g_variant_get(reply, "(u)", &answer);
      // Another answer, or a call that fails, leaves owns_ false.
      owns_ = answer == 1;
      g_variant_unref(reply);
    }
    g_main_context_pop_thread_default(context_);
    thread_ = std::thread([this] {
      g_main_context_push_thread_default(context_);
      g_main_loop_run(loop_);
      g_main_context_pop_thread_default(context_);
    });
  }
  ~QuittingHolder() {
    // The quit is queued on context_ so that it runs inside the loop; called directly before
    // g_main_loop_run had begun, it would be lost.
    GSource* source = g_idle_source_new();
    g_source_set_callback(
        source,
        [](gpointer loop) {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_, nullptr);
    g_source_attach(source, context_);
    g_source_unref(source);
    if (thread_.joinable()) thread_.join();
    if (connection_) g_object_unref(connection_);
    if (node_) g_dbus_node_info_unref(node_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  bool owns_the_name() const { return owns_; }

 private:
  GMainContext* context_ = g_main_context_new();
  // Initialised after context_, which it takes, so the declaration order matters.
  GMainLoop* loop_ = g_main_loop_new(context_, FALSE);
  GDBusConnection* connection_ = nullptr;
  GDBusNodeInfo* node_ = nullptr;
  bool owns_ = false;
  std::thread thread_;
};

}  // namespace quvo::tests

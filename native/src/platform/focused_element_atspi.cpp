// The focused element through AT-SPI, spoken directly over D-Bus. Every call carries what is left
// of a short budget, so an application that does not answer costs the caller that budget and
// gives the untrusted answer; our own process is never asked, since its accessibility objects
// answer on the thread that would be waiting for them.
#include "src/platform/focused_element.hpp"

#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "shell/gtk/glib_ownership.hpp"
#include "shell/runtime/deadline.hpp"

namespace quvo::platform {
namespace {

using shell::gtk::Owned;
using shell::gtk::OwnedError;
using shell::gtk::OwnedVariant;
using shell::runtime::Deadline;
using namespace std::chrono_literals;

constexpr auto kConnectBudget = 500ms;  // the first question may start the accessibility bus
constexpr auto kQueryBudget = 300ms;

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr std::uint32_t kStateActive = 1;  // AT-SPI state numbers
constexpr std::uint32_t kStateFocused = 12;
constexpr std::int32_t kMatchAll = 1;
constexpr std::uint32_t kSortCanonical = 1;

using Bus = Owned<GDBusConnection>;
using Variant = OwnedVariant;

struct Node {
  std::string bus_name;
  std::string path;
};

int milliseconds_left(const Deadline& deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remaining()).count();
  return static_cast<int>(std::max<std::int64_t>(left, 1));
}

Variant call(GDBusConnection* bus, const Node& node, const char* interface, const char* method,
             GVariant* parameters, const char* reply_type, const Deadline& deadline) {
  if (deadline.is_expired()) {
    // The call would have sunk the floating parameters; unasked, they are ours to drop.
    if (parameters) Variant dropped(g_variant_ref_sink(parameters));
    return nullptr;
  }
  OwnedError error;
  return Variant(g_dbus_connection_call_sync(
      bus, node.bus_name.c_str(), node.path.c_str(), interface, method, parameters,
      G_VARIANT_TYPE(reply_type), G_DBUS_CALL_FLAGS_NO_AUTO_START, milliseconds_left(deadline),
      nullptr, error.out()));
}

Bus connect_to(const std::string& address) {
  OwnedError error;
  auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  return Bus(g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr,
                                                    error.out()));
}

// The session bus's address as the environment gives it; never autolaunches a bus.
std::string session_bus_address() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
    return address;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    std::error_code ignored;
    auto socket = std::filesystem::path(runtime) / "bus";
    if (std::filesystem::exists(socket, ignored)) return "unix:path=" + socket.string();
  }
  return {};
}

std::string accessibility_bus_address(const Deadline& deadline) {
  if (const char* address = std::getenv("AT_SPI_BUS_ADDRESS"); address && *address) return address;
  auto session_address = session_bus_address();
  if (session_address.empty()) return {};
  Bus session = connect_to(session_address);
  if (!session) return {};
  OwnedError error;
  // Auto-start allowed here: asking for the address is what starts the accessibility bus.
  Variant reply(g_dbus_connection_call_sync(session.get(), "org.a11y.Bus", "/org/a11y/bus",
                                            "org.a11y.Bus", "GetAddress", nullptr,
                                            G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
                                            milliseconds_left(deadline), nullptr, error.out()));
  if (!reply) return {};
  const gchar* address = nullptr;
  g_variant_get(reply.get(), "(&s)", &address);
  return address ? address : "";
}

// The accessible objects of a reply of the form (a(so)); none for no reply.
std::vector<Node> nodes_in(const Variant& reply) {
  std::vector<Node> nodes;
  if (!reply) return nodes;
  GVariantIter* iter = nullptr;
  g_variant_get(reply.get(), "(a(so))", &iter);
  const gchar* name = nullptr;
  const gchar* path = nullptr;
  while (g_variant_iter_next(iter, "(&s&o)", &name, &path)) nodes.push_back({name, path});
  g_variant_iter_free(iter);
  return nodes;
}

std::vector<Node> children_of(GDBusConnection* bus, const Node& node, const Deadline& deadline) {
  return nodes_in(call(bus, node, kAccessible, "GetChildren", nullptr, "(a(so))", deadline));
}

bool has_state(GDBusConnection* bus, const Node& node, std::uint32_t state,
               const Deadline& deadline) {
  Variant reply = call(bus, node, kAccessible, "GetState", nullptr, "(au)", deadline);
  if (!reply) return false;
  GVariantIter* iter = nullptr;
  g_variant_get(reply.get(), "(au)", &iter);
  std::vector<std::uint32_t> words;
  std::uint32_t word = 0;
  while (g_variant_iter_next(iter, "u", &word)) words.push_back(word);
  g_variant_iter_free(iter);
  const std::size_t index = state / 32;
  return index < words.size() && (words[index] & (1u << (state % 32))) != 0;
}

bool is_our_process(GDBusConnection* bus, const std::string& bus_name, const Deadline& deadline) {
  Variant reply =
      call(bus, {"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus",
           "GetConnectionUnixProcessID", g_variant_new("(s)", bus_name.c_str()), "(u)", deadline);
  if (!reply) return true;  // unknown owner: not worth the risk of asking ourselves
  std::uint32_t pid = 0;
  g_variant_get(reply.get(), "(u)", &pid);
  return pid == static_cast<std::uint32_t>(::getpid());
}

std::optional<Node> active_window(GDBusConnection* bus, const Deadline& deadline) {
  const Node desktop{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
  for (const auto& app : children_of(bus, desktop, deadline)) {
    if (is_our_process(bus, app.bus_name, deadline)) continue;
    for (const auto& window : children_of(bus, app, deadline)) {
      if (has_state(bus, window, kStateActive, deadline)) return window;
    }
  }
  return std::nullopt;
}

std::optional<Node> focused_descendant(GDBusConnection* bus, const Node& window,
                                       const Deadline& deadline) {
  GVariantBuilder states;
  g_variant_builder_init(&states, G_VARIANT_TYPE("ai"));
  g_variant_builder_add(&states, "i", static_cast<std::int32_t>(1u << kStateFocused));
  g_variant_builder_add(&states, "i", 0);
  GVariantBuilder attributes;
  g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
  GVariantBuilder roles;
  g_variant_builder_init(&roles, G_VARIANT_TYPE("ai"));
  GVariantBuilder interfaces;
  g_variant_builder_init(&interfaces, G_VARIANT_TYPE("as"));
  GVariant* rule = g_variant_new("(aiia{ss}iaiiasib)", &states, kMatchAll, &attributes, kMatchAll,
                                 &roles, kMatchAll, &interfaces, kMatchAll, FALSE);
  auto matches =
      nodes_in(call(bus, window, "org.a11y.atspi.Collection", "GetMatches",
                    g_variant_new("(@(aiia{ss}iaiiasib)uib)", rule, kSortCanonical, 1, TRUE),
                    "(a(so))", deadline));
  if (matches.empty()) return std::nullopt;
  return matches.front();
}

bool has_interface(GDBusConnection* bus, const Node& node, std::string_view interface,
                   const Deadline& deadline) {
  Variant reply = call(bus, node, kAccessible, "GetInterfaces", nullptr, "(as)", deadline);
  if (!reply) return false;
  GVariantIter* iter = nullptr;
  g_variant_get(reply.get(), "(as)", &iter);
  bool found = false;
  const gchar* name = nullptr;
  while (!found && g_variant_iter_next(iter, "&s", &name)) found = interface == name;
  g_variant_iter_free(iter);
  return found;
}

// An element's value is its text when it has the Text interface; anything else has none.
std::optional<std::string> text_of(GDBusConnection* bus, const Node& element,
                                   const Deadline& deadline) {
  if (!has_interface(bus, element, kText, deadline)) return std::nullopt;
  Variant reply =
      call(bus, element, kText, "GetText", g_variant_new("(ii)", 0, -1), "(s)", deadline);
  if (!reply) return std::nullopt;
  const gchar* text = nullptr;
  g_variant_get(reply.get(), "(&s)", &text);
  return std::string(text ? text : "");
}

class AtspiFocusedElement final : public FocusedElement {
 public:
  bool is_trusted() override { return accessibility_bus() != nullptr; }

  std::optional<std::string> focused_text_value() override {
    Bus held = accessibility_bus();
    if (!held) return std::nullopt;
    GDBusConnection* bus = held.get();
    const Deadline deadline(kQueryBudget);
    auto window = active_window(bus, deadline);
    if (!window) return std::nullopt;
    auto element = focused_descendant(bus, *window, deadline);
    if (!element) return std::nullopt;
    return text_of(bus, *element, deadline);
  }

 private:
  // Connected once and kept; a bus that has gone away is connected to again. The caller holds its
  // own reference, so a reconnection meanwhile cannot pull the connection from under it.
  Bus accessibility_bus() {
    std::lock_guard lock(mutex_);
    if (bus_ && g_dbus_connection_is_closed(bus_.get())) bus_.reset();
    if (!bus_) {
      const Deadline deadline(kConnectBudget);
      auto address = accessibility_bus_address(deadline);
      if (!address.empty()) bus_ = connect_to(address);
    }
    return Bus(bus_ ? static_cast<GDBusConnection*>(g_object_ref(bus_.get())) : nullptr);
  }

  std::mutex mutex_;
  Bus bus_;
};

}  // namespace

std::unique_ptr<FocusedElement> make_focused_element() {
  return std::make_unique<AtspiFocusedElement>();
}

}  // namespace quvo::platform

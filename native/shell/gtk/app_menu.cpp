// Binding menu items and standard items to an accelerator group on the window, replacing the last.
#include "shell/gtk/app_menu.hpp"

#include "shell/gtk/glib_ownership.hpp"

#include <functional>
#include <optional>

#include "shell/core/app_handle.hpp"
#include "shell/gtk/accelerator.hpp"
#include "shell/gtk/webview/main_window_widgets.hpp"

namespace quvo::shell::gtk {
namespace {

// Collects the bar's shortcuts in a fresh accelerator group, then swaps it for the one stored on
// the window under this key. Application items get an action that reports their id, standard items
// take theirs from standard_binding, and bind_accelerator wraps either in a closure that owns the
// action. The window is touched only after all entries have been bound, so an error leaves the
// earlier menu in force.
constexpr const char* kAccelGroupKey = "quvo-app-menu";

using Action = std::function<void()>;

struct StandardBinding {
  const char* shortcut;
  Action action;
};

// Both pointers are captured as they are: command must be a string that lasts, as the WebKit
// constants passed here do, and view must outlive the binding.
StandardBinding editing(const char* shortcut, WebKitWebView* view, const char* command) {
  return {shortcut, [view, command] { webkit_web_view_execute_editing_command(view, command); }};
}

// The standard items that have an action here, with the keys the desktop gives them.
std::optional<StandardBinding> standard_binding(StandardItem item, const core::AppHandle& app,
                                                core::WindowPort& port,
                                                const MainWindow::Widgets& widgets) {
  WebKitWebView* view = widgets.view;
  switch (item) {
    case StandardItem::Hide:
      // Captures the port's address, so the port must outlive the binding. A key press has no
      // caller to report to, hence the dropped result.
      return StandardBinding{"CmdOrCtrl+H", [port = &port] { (void)port->hide(); }};
    case StandardItem::Quit:
      return StandardBinding{"CmdOrCtrl+Q", [app] { app.exit(0); }};
    case StandardItem::Minimize:
      return StandardBinding{"CmdOrCtrl+M",
                             [window = widgets.window] { gtk_window_iconify(window); }};
    case StandardItem::Undo:
      return editing("CmdOrCtrl+Z", view, WEBKIT_EDITING_COMMAND_UNDO);
    case StandardItem::Redo:
      return editing("CmdOrCtrl+Shift+Z", view, WEBKIT_EDITING_COMMAND_REDO);
    case StandardItem::Cut:
      return editing("CmdOrCtrl+X", view, WEBKIT_EDITING_COMMAND_CUT);
    case StandardItem::Copy:
      return editing("CmdOrCtrl+C", view, WEBKIT_EDITING_COMMAND_COPY);
    case StandardItem::Paste:
      return editing("CmdOrCtrl+V", view, WEBKIT_EDITING_COMMAND_PASTE);
    case StandardItem::SelectAll:
      return editing("CmdOrCtrl+A", view, WEBKIT_EDITING_COMMAND_SELECT_ALL);
    // No counterpart on this desktop: other applications' windows are not ours to hide or raise,
    // and without a visible menu bar the items without keys cannot be reached.
    case StandardItem::About:
    case StandardItem::Services:
    case StandardItem::HideOthers:
    case StandardItem::ShowAll:
    case StandardItem::Maximize:
    case StandardItem::BringAllToFront:
      return std::nullopt;
  }
  // Reached only by a value outside the enumerators. With no default label, compiler warnings can
  // point out a newly added item that has no case.
  return std::nullopt;
}

gboolean run_action(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
  (*static_cast<Action*>(data))();
  // TRUE tells GTK that the key press was handled.
  return TRUE;
}

// GLib calls this when the closure is finalized, which ends the life of the Action allocated in
// bind_accelerator.
void free_action(gpointer data, GClosure*) {
  delete static_cast<Action*>(data);
}

core::Result<void> bind_accelerator(GtkAccelGroup* group, const std::string& shortcut,
                                    Action action) {
  auto accelerator = to_accelerator(shortcut);
  if (!accelerator) return accelerator.failure();
  guint key = 0;
  GdkModifierType modifiers{};
  gtk_accelerator_parse(accelerator->c_str(), &key, &modifiers);
  // gtk_accelerator_parse reports failure by setting the key to 0, so this catches text that
  // to_accelerator accepted but GTK cannot read.
  if (key == 0) return core::fail("cannot bind the shortcut " + shortcut);
  // A new closure starts with a floating reference, which the group takes over on connecting; that
  // is why nothing is released here.
  GClosure* closure =
      g_cclosure_new(G_CALLBACK(run_action), new Action(std::move(action)), free_action);
  gtk_accel_group_connect(group, key, modifiers, GTK_ACCEL_VISIBLE, closure);
  return {};
}

}  // namespace

core::Result<void> set_app_menu(const core::AppHandle& app, core::WindowPort& window,
                                const MenuBar& bar) {
  // Any other WindowPort, such as a test's fake, has no GTK widgets to bind on and gets an error.
  auto* main_window = dynamic_cast<MainWindow*>(&window);
  if (!main_window) return core::fail("the application menu needs a window of this shell");
  auto widgets = main_window->widgets();

  Owned<GtkAccelGroup> group(gtk_accel_group_new());
  for (const auto& submenu : bar) {
    for (const auto& entry : submenu.entries) {
      // Starts as success, so separators, items without an accelerator and standard items without
      // a binding pass the check below.
      core::Result<void> bound;
      if (const auto* item = std::get_if<MenuItem>(&entry); item && !item->accelerator.empty()) {
        bound = bind_accelerator(group.get(), item->accelerator,
                                 [app, id = item->id] { app.menu_event(id); });
      } else if (const auto* standard = std::get_if<StandardItem>(&entry)) {
        if (auto binding = standard_binding(*standard, app, window, widgets))
          bound = bind_accelerator(group.get(), binding->shortcut, std::move(binding->action));
      }
      if (!bound) return bound;
    }
  }

  // Null on the first call for this window. The old group has to be removed explicitly, because
  // replacing the stored pointer only drops a reference and would not by itself detach its keys.
  auto* earlier =
      static_cast<GtkAccelGroup*>(g_object_get_data(G_OBJECT(widgets.window), kAccelGroupKey));
  if (earlier) gtk_window_remove_accel_group(widgets.window, earlier);
  gtk_window_add_accel_group(widgets.window, group.get());
  // The window keeps our reference: it lets go of it when a later menu replaces this one.
  g_object_set_data_full(G_OBJECT(widgets.window), kAccelGroupKey, group.release(), g_object_unref);
  return {};
}

}  // namespace quvo::shell::gtk

// Building the window and web view; navigation off our origin goes to the desktop, never inside.
#include "shell/gtk/webview/main_window.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/ipc/acl.hpp"
#include "shell/gtk/glib_ownership.hpp"
#include "shell/gtk/launch_uri.hpp"
#include "shell/gtk/webview/asset_scheme.hpp"
#include "shell/gtk/webview/bridge.hpp"
#include "shell/gtk/webview/download_path.hpp"
#include "shell/gtk/webview/gpu_drawing.hpp"
#include "shell/gtk/webview/main_window_widgets.hpp"

namespace quvo::shell::gtk {

// Builds a GTK window around a WebKit view in two phases, with the heap-allocated Native as the
// state they share. open() creates the context, view, bridge and window and starts the page load;
// attach() then brings in the application, registers the window and bridge with it and shows the
// window. The signal handlers receive the raw address of Native as their user data, so it must
// stay at one address for as long as the widgets can emit. Handlers may run between the two
// phases, while there is no application yet.
struct MainWindow::Native {
  // Null from open() until attach(); a handler that can run in that gap has to check it.
  core::App* app = nullptr;
  std::string label;
  // Kept from the spec because the window is shown only in attach(), which does not receive the
  // spec.
  bool show = true;
  bool focus = true;
  GtkWidget* window = nullptr;
  // Borrowed: the container takes over the view's floating reference, so destroying the window
  // releases the view as well.
  WebKitWebView* view = nullptr;
  Owned<WebKitWebContext> context;
  Owned<WebKitUserContentManager> content;
  std::unique_ptr<Bridge> bridge;
  // Holds no trailing slash; code that builds or compares addresses adds it.
  std::string origin;
  std::filesystem::path downloads;
  // The pointer press a drag of the window starts from, and whether its button is still down.
  bool is_pressed = false;
  int press_button = 1;
  // Root-window coordinates, as gtk_window_begin_move_drag expects, not positions inside the view.
  int press_x = 0;
  int press_y = 0;
  guint32 press_time = GDK_CURRENT_TIME;

  // The order matters: the bridge was built on the view and the content manager, so it goes before
  // both. The window is a raw pointer that no member destructor would destroy, and it takes the
  // view with it before the context is released.
  ~Native() {
    bridge.reset();
    if (window) gtk_widget_destroy(window);
    content.reset();
    context.reset();
  }
};

namespace {

using Native = MainWindow::Native;

// Addresses inside the opener's scope (the same the page's open_url is held to) go to the
// desktop's default handler; anything else is dropped.
void hand_to_opener(const Native& native, const char* uri) {
  // Before attach() there is no access list to consult, so an address arriving that early is
  // dropped.
  if (!uri || !native.app) return;
  const core::Scope* scope = core::AppHandle(*native.app).context().acl.global_scope("opener");
  if (scope && core::url_scope_allows(*scope, uri)) (void)launch_uri(uri);
}

// Content the page made itself (an export saved through a "download" link, say). WebKit does not
// tell whether a link carries the download attribute, and showing such content would take the
// window off our page, so it is always saved.
bool is_made_by_page(const Native& native, const char* uri) {
  if (!uri) return false;
  std::string_view text(uri);
  return text.starts_with("data:") || text.starts_with("blob:" + native.origin + "/");
}

// Pages leave our origin only through the desktop's default handler, never inside the window.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer data) {
  auto* native = static_cast<Native*>(data);
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    // A response the view cannot display, such as an archive, becomes a download instead of an
    // error page.
    if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
      webkit_policy_decision_download(decision);
      return TRUE;
    }
    // FALSE leaves the decision to WebKit's default handling; TRUE elsewhere in this handler means
    // it has been settled here.
    return FALSE;
  }
  // The two remaining decision types, navigation and new window, both carry a navigation policy
  // decision, so this cast holds for either.
  auto* action_decision = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(action_decision);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = webkit_uri_request_get_uri(request);
  bool new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // Only a navigation in place may proceed. A request for a new window falls through even for our
  // own page, since no second window is made here: it is saved if the page made the content,
  // otherwise ignored and offered to the opener.
  if (!new_window && native->bridge->is_own_page(uri)) return FALSE;
  if (!new_window && uri && std::string_view(uri) == "about:blank") return FALSE;
  if (is_made_by_page(*native, uri)) {
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  webkit_policy_decision_ignore(decision);
  hand_to_opener(*native, uri);
  return TRUE;
}

// Microphone, camera, notifications and clipboard are granted to our own pages only.
gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                               gpointer data) {
  auto* native = static_cast<Native*>(data);
  bool own = native->bridge->is_own_page(webkit_web_view_get_uri(view));
  // Both conditions must hold: another kind of request, such as geolocation, is denied even to our
  // own page. Device info is on the list because a page needs it to enumerate microphones and
  // cameras.
  bool known = WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request) ||
               WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request) ||
               WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(request) ||
               WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request);
  if (own && known)
    webkit_permission_request_allow(request);
  else
    webkit_permission_request_deny(request);
  return TRUE;
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto* native = static_cast<Native*>(data);
  // A missing suggestion becomes an empty name, for which download_path() falls back to
  // "download". A suggestion of "a/report.pdf" loses its folder, and if report.pdf exists the
  // target is "report (1).pdf".
  std::filesystem::path target = download_path(native->downloads, suggested ? suggested : "");
  // The destination is set as a URI, so the path is converted first; the conversion accepts
  // absolute paths only.
  OwnedChars uri(g_filename_to_uri(target.c_str(), nullptr, nullptr));
  if (uri) webkit_download_set_destination(download, uri.get());
  return TRUE;
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  // The free name is picked before the file is created. Should another program create that file in
  // between, the download fails rather than replacing it.
  webkit_download_set_allow_overwrite(download, FALSE);
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), data);
}

// Automation drives the one existing view instead of getting a new one; WebKit expects a view
// built with "is-controlled-by-automation" set, as open() does.
WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Native*>(data)->view;
}

// The driver matches its requested browser name and version against this information, and WebKit
// takes it only during this signal, so setting it later has no effect. The session keeps its own
// reference, hence the unref.
void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, g_get_prgname());
  webkit_application_info_set_version(info, 1, 3, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), data);
}

// Runs before the view's own handler and only records the press for start_dragging(); returning
// FALSE lets the page receive the event too.
gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* native = static_cast<Native*>(data);
  native->press_button = static_cast<int>(event->button);
  native->press_x = static_cast<int>(event->x_root);
  native->press_y = static_cast<int>(event->y_root);
  native->press_time = event->time;
  native->is_pressed = true;
  return FALSE;
}

gboolean on_button_release(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* native = static_cast<Native*>(data);
  // Just the button recorded last ends the press; the release of a different one leaves the flag
  // alone.
  if (static_cast<int>(event->button) == native->press_button) native->is_pressed = false;
  return FALSE;
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  core::AppHandle(*static_cast<Native*>(data)->app).exit(0);
  // TRUE stops GTK from destroying the window by default, so the pointer in Native stays valid
  // until its destructor runs.
  return TRUE;
}

void apply_window_spec(GtkWindow* window, const WindowSpec& spec) {
  gtk_window_set_title(window, spec.title.c_str());
  gtk_window_set_default_size(window, spec.width, spec.height);
  // With both minimums at zero no hint is set and GTK works out the smallest size from the
  // content.
  if (spec.min_width > 0 || spec.min_height > 0) {
    GdkGeometry hints{};
    hints.min_width = spec.min_width;
    hints.min_height = spec.min_height;
    gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  }
  if (spec.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_window_set_decorated(window, spec.decorations);
  gtk_window_set_resizable(window, spec.resizable);
  if (spec.maximized) gtk_window_maximize(window);

  // Opaque background behind the page before it paints.
  char css[96];
  std::snprintf(css, sizeof css, "window { background-color: rgba(%u,%u,%u,%.3f); }",
                spec.background_rgba[0], spec.background_rgba[1], spec.background_rgba[2],
                spec.background_rgba[3] / 255.0);
  // The style context takes its own reference to the provider, so ours may end with this function.
  // The rule applies to this window's context, not to the whole screen.
  Owned<GtkCssProvider> provider(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)),
                                 GTK_STYLE_PROVIDER(provider.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

Owned<WebKitSettings> make_settings(const WebViewSpec& spec) {
  Owned<WebKitSettings> owned(webkit_settings_new());
  WebKitSettings* settings = owned.get();
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_mediasource(settings, TRUE);
  webkit_settings_set_enable_webaudio(settings, TRUE);
  webkit_settings_set_enable_webgl(settings, TRUE);
  // Composited on the CPU, every change (a pulsing dot, an orb frame) redraws the whole window's
  // layers: a quarter of a core for a page that only pulses. Painted straight into the window it
  // costs a tenth of that, and WebGL still draws.
  if (!gpu_drawing_available(current_gl_environment()))
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  // Scripts may open a window only in response to a user's action; such a request still ends in
  // on_decide_policy().
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_enable_mock_capture_devices(settings, spec.mock_capture_devices);
  // Only the variable's presence counts, so setting it to 0 also turns the output on.
  if (g_getenv("QUVO_WEBVIEW_CONSOLE"))
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  return owned;
}

}  // namespace

core::Result<std::unique_ptr<MainWindow>> MainWindow::open(const WindowSpec& window,
                                                           const WebViewSpec& webview,
                                                           const nlohmann::json& page_settings) {
  // Checked before anything is built, because the table is dereferenced below when the scheme is
  // registered.
  if (!webview.assets) return core::fail("no asset table to serve the page from");
  auto native = std::make_unique<Native>();
  native->label = window.label;
  native->show = window.visible;
  native->focus = window.focus;
  native->origin = webview.scheme + "://localhost";
  // Null when the desktop has no download folder configured; the home folder then takes its place.
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  native->downloads = downloads ? downloads : g_get_home_dir();

  std::string data_dir = (webview.data_dir / "webview").string();
  std::string cache_dir = (webview.data_dir / "webview-cache").string();
  Owned<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
      "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr));
  native->context.reset(webkit_web_context_new_with_website_data_manager(data.get()));
  data.reset();
  // Must come before the load at the end of this method, since the first page is itself served
  // through this scheme.
  register_asset_scheme(native->context.get(), webview.scheme, *webview.assets);
  g_signal_connect(native->context.get(), "download-started", G_CALLBACK(on_download_started),
                   native.get());
  if (webview.automation) {
    // WebKit lets a single context per process allow automation; a second one asking for it has no
    // effect.
    webkit_web_context_set_automation_allowed(native->context.get(), TRUE);
    g_signal_connect(native->context.get(), "automation-started", G_CALLBACK(on_automation_started),
                     native.get());
  }

  native->content.reset(webkit_user_content_manager_new());
  Owned<WebKitSettings> settings = make_settings(webview);
  // The context, content manager and automation flag can be set only during construction, so the
  // view is made with g_object_new and not changed afterwards.
  native->view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", native->context.get(),
                   "user-content-manager", native->content.get(), "settings", settings.get(),
                   "is-controlled-by-automation", webview.automation ? TRUE : FALSE, nullptr));
  settings.reset();
  // GdkRGBA channels run from 0 to 1, so a byte of 51 becomes 0.2. Setting the colour before the
  // load avoids a white flash ahead of the first paint.
  GdkRGBA background{window.background_rgba[0] / 255.0, window.background_rgba[1] / 255.0,
                     window.background_rgba[2] / 255.0, window.background_rgba[3] / 255.0};
  webkit_web_view_set_background_color(native->view, &background);

  // Created before the handlers are connected and the load begins, because the policy and
  // permission handlers use the bridge without checking it.
  native->bridge =
      std::make_unique<Bridge>(native->view, native->content.get(), native->origin, page_settings);
  g_signal_connect(native->view, "decide-policy", G_CALLBACK(on_decide_policy), native.get());
  g_signal_connect(native->view, "permission-request", G_CALLBACK(on_permission_request),
                   native.get());
  g_signal_connect(native->view, "button-press-event", G_CALLBACK(on_button_press), native.get());
  g_signal_connect(native->view, "button-release-event", G_CALLBACK(on_button_release),
                   native.get());

  native->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  apply_window_spec(GTK_WINDOW(native->window), window);
  gtk_container_add(GTK_CONTAINER(native->window), GTK_WIDGET(native->view));
  g_signal_connect(native->window, "delete-event", G_CALLBACK(on_delete), native.get());

  std::string url = native->origin + "/" + window.url;
  webkit_web_view_load_uri(native->view, url.c_str());
  // Showing the view displays nothing yet: its window stays hidden until attach().
  gtk_widget_show(GTK_WIDGET(native->view));
  // Moving the unique_ptr leaves Native at the same address, so the pointers given to the signals
  // stay good. make_unique cannot reach the private constructor.
  return std::unique_ptr<MainWindow>(new MainWindow(std::move(native)));
}

void MainWindow::attach(core::App& app) {
  // Set first, so that it is in place before the window can appear and be closed.
  native_->app = &app;
  app.attach_window(native_->label, this);
  app.attach_webview(native_->bridge.get());
  native_->bridge->attach(app);
  if (native_->show) {
    gtk_widget_show(native_->window);
    if (native_->focus) gtk_window_present(GTK_WINDOW(native_->window));
  }
}

core::Result<std::unique_ptr<MainWindow>> MainWindow::create(core::App& app,
                                                             const WindowSpec& window,
                                                             const WebViewSpec& webview,
                                                             const nlohmann::json& page_settings) {
  auto made = open(window, webview, page_settings);
  // On failure there is no window to attach, and the error goes back to the caller unchanged.
  if (made) (*made)->attach(app);
  return made;
}

MainWindow::MainWindow(std::unique_ptr<Native> native) : native_(std::move(native)) {}

// Defined here, where Native is a complete type, as unique_ptr needs in order to delete it.
MainWindow::~MainWindow() = default;

const std::string& MainWindow::origin() const {
  return native_->origin;
}

// Borrowed pointers, valid only as long as this MainWindow exists.
MainWindow::Widgets MainWindow::widgets() const {
  return {GTK_WINDOW(native_->window), native_->view};
}

core::Result<void> MainWindow::show() {
  gtk_widget_show(native_->window);
  return {};
}

core::Result<void> MainWindow::hide() {
  gtk_widget_hide(native_->window);
  return {};
}

core::Result<void> MainWindow::set_focus() {
  // Also shows a hidden window and restores a minimized one, besides raising it.
  gtk_window_present(GTK_WINDOW(native_->window));
  return {};
}

core::Result<void> MainWindow::maximize() {
  gtk_window_maximize(GTK_WINDOW(native_->window));
  return {};
}

// A minimized window is out of sight too: Alt+Space and the tray bring it back, and replies to it
// become notifications.
core::Result<bool> MainWindow::is_visible() {
  if (!gtk_widget_get_visible(native_->window)) return false;
  GdkWindow* shown = gtk_widget_get_window(native_->window);
  // A window not yet realized has no GdkWindow and so cannot be minimized; it counts as visible
  // here.
  return !(shown && (gdk_window_get_state(shown) & GDK_WINDOW_STATE_ICONIFIED));
}

void MainWindow::activate_keyboard() {
  // Moves the focus within the window only; it does not activate the window itself.
  gtk_widget_grab_focus(GTK_WIDGET(native_->view));
}

// The page asks for the drag after its own mousedown, so a short click may be over by then. Without a
// window manager GTK then moves the window itself until the next release, which has already been,
// and the window would follow the pointer until the next click ends: a released button starts nothing.
core::Result<void> MainWindow::start_dragging() {
  if (!native_->is_pressed) return {};
  // One press starts at most one drag: once the window manager takes the pointer, the release may
  // never reach on_button_release().
  native_->is_pressed = false;
  gtk_window_begin_move_drag(GTK_WINDOW(native_->window), native_->press_button, native_->press_x,
                             native_->press_y, native_->press_time);
  return {};
}

void set_default_window_icon(std::span<const unsigned char> rgba, int size) {
  // Four bytes per pixel, so a 32 by 32 icon needs exactly 4096; any other length is ignored and
  // the previous icon stays. Widening before multiplying keeps the product from overflowing int.
  if (rgba.size() != static_cast<size_t>(size) * static_cast<size_t>(size) * 4) return;
  // Copies the pixels, so the caller's buffer may go away; the pixbuf then keeps its own reference
  // to the copy.
  OwnedBytes bytes(g_bytes_new(rgba.data(), rgba.size()));
  Owned<GdkPixbuf> pixbuf(
      gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8, size, size, size * 4));
  gtk_window_set_default_icon(pixbuf.get());
}

}  // namespace quvo::shell::gtk

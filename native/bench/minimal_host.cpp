// The smallest WebKitGTK host of the built front end: one window of the app's size, a scheme that
// serves the front-end folder straight from disk, and a script-message handler that answers at
// once. `make bench` measures the app against it, so that what the engine costs any host is told
// apart from what the app adds. Started by WebKitWebDriver with --automation, like the app.
//
//   quvo_minimal_host [--automation] [<path>]   (serves QUVO_DIST_DIR, or $QUVO_MINIMAL_HOST_ROOT)
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/gtk/webview/page_trace.hpp"

namespace {

constexpr const char* kScheme = "quvo-host";
constexpr int kWidth = 1280;
constexpr int kHeight = 900;

struct Host {
  std::string root;
  WebKitWebView* view = nullptr;
};

const char* media_type(std::string_view path) {
  struct Known {
    std::string_view suffix;
    const char* type;
  };
  static constexpr Known kKnown[] = {
      {".html", "text/html"},       {".js", "text/javascript"},    {".mjs", "text/javascript"},
      {".css", "text/css"},         {".wasm", "application/wasm"}, {".json", "application/json"},
      {".svg", "image/svg+xml"},    {".png", "image/png"},         {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},     {".onnx", "application/octet-stream"},
  };
  for (const Known& known : kKnown) {
    if (path.ends_with(known.suffix)) return known.type;
  }
  return "application/octet-stream";
}

// A path that names no file gets the page shell, as the app's own scheme does for its routes.
void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto* host = static_cast<const Host*>(data);
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.find("..") != std::string::npos) path = "/";
  std::string file = host->root + path;
  if (!g_file_test(file.c_str(), G_FILE_TEST_IS_REGULAR)) {
    path = "/index.html";
    file = host->root + path;
  }
  gchar* contents = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(file.c_str(), &contents, &size, &error)) {
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  quvo::shell::gtk::PageTrace::instance().record_asset(path, size);
  GBytes* bytes = g_bytes_new_take(contents, size);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_content_type(response, media_type(path));
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// The floor of a call: the engine carries the message both ways and the host answers with a copy.
// Traced as the app traces its calls, so that both sides are timed alike.
gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                    gpointer) {
  quvo::shell::gtk::PageTrace::instance().record_call(quvo::shell::gtk::PageTrace::now(), "bench");
  JSCValue* copy = jsc_value_new_string(jsc_value_get_context(message), "{\"kind\":\"value\",\"value\":null}");
  webkit_script_message_reply_return_value(reply, copy);
  g_object_unref(copy);
  return TRUE;
}

WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Host*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, g_get_prgname());
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), data);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  bool automation = false;
  std::string start = "/talk";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) {
      automation = true;
    } else if (argv[i][0] == '/') {
      start = argv[i];
    }
  }
  Host host;
  const char* root = std::getenv("QUVO_MINIMAL_HOST_ROOT");
  host.root = root ? root : QUVO_DIST_DIR;

  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, kScheme, answer, &host, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  if (automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &host);
  }

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "bench", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::bench", G_CALLBACK(on_message),
                   nullptr);
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_webgl(settings, TRUE);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  host.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                           "user-content-manager", content, "settings", settings,
                                           "is-controlled-by-automation", automation, nullptr));
  g_object_unref(settings);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(host.view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  const std::string url = std::string(kScheme) + "://localhost" + start;
  webkit_web_view_load_uri(host.view, url.c_str());
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}

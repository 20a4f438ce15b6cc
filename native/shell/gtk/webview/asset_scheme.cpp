// Answering scheme requests from the asset table, decompressed off the main thread, with the media
// type as a header for fetch().
#include "shell/gtk/webview/asset_scheme.hpp"

#include "shell/gtk/glib_ownership.hpp"
#include "shell/gtk/webview/page_trace.hpp"
#include "shell/runtime/log.hpp"

#include <libsoup/soup.h>

#include <memory>
#include <string>

#include "shell/core/assets/asset_request.hpp"
#include "shell/core/assets/asset_table.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::gtk {
namespace {

void free_string(gpointer data) {
  delete static_cast<std::string*>(data);
}

using Lookup = core::Result<core::ServedAsset>;

struct Request {
  const core::AssetTable* assets;
  std::string path;
};

void respond(WebKitURISchemeRequest* request, const std::string& path, Lookup& asset) {
  if (!asset) {
    runtime::log(runtime::LogLevel::Warn, "assets", path + ": " + asset.error());
    OwnedError error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, asset.error().c_str()));
    webkit_uri_scheme_request_finish_error(request, const_cast<GError*>(error.get()));
    return;
  }
  PageTrace::instance().record_asset(path, asset->body.size());
  // The response keeps the bytes alive; GLib frees them when WebKit is done.
  auto body = std::make_unique<std::string>(std::move(asset->body));
  OwnedBytes bytes(g_bytes_new_with_free_func(body->data(), body->size(), free_string, body.get()));
  body.release();
  Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  Owned<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(
      stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
  std::string media_type(asset->media_type);
  webkit_uri_scheme_response_set_content_type(response.get(), media_type.c_str());
  // Also as a header, so that the page's fetch() sees the type it was served with.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", media_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// On a worker thread: decompressing the largest module takes a third of a second, which on the main
// thread would hold up every other request, the bridge and the window meanwhile.
void look_up(GTask* task, gpointer, gpointer data, GCancellable*) {
  const auto* request = static_cast<const Request*>(data);
  auto* asset = new Lookup(core::resolve_asset_request(*request->assets, request->path));
  g_task_return_pointer(task, asset, [](gpointer done) { delete static_cast<Lookup*>(done); });
}

// Back on the main thread, where WebKit takes the answer.
void finish(GObject*, GAsyncResult* result, gpointer data) {
  // The reference `answer` took for the task.
  Owned<WebKitURISchemeRequest> request(WEBKIT_URI_SCHEME_REQUEST(data));
  const auto* asked = static_cast<const Request*>(g_task_get_task_data(G_TASK(result)));
  std::unique_ptr<Lookup> asset(
      static_cast<Lookup*>(g_task_propagate_pointer(G_TASK(result), nullptr)));
  respond(request.get(), asked->path, *asset);
}

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto* asked = new Request{static_cast<const core::AssetTable*>(data), path ? path : "/"};
  Owned<GTask> task(g_task_new(nullptr, nullptr, finish, g_object_ref(request)));
  g_task_set_task_data(task.get(), asked,
                       [](gpointer done) { delete static_cast<Request*>(done); });
  g_task_run_in_thread(task.get(), look_up);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const std::string& scheme,
                           const core::AssetTable& assets) {
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer,
                                         const_cast<core::AssetTable*>(&assets), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quvo::shell::gtk

// Answering scheme requests from the asset table, with the media type as a header for fetch().
#include "shell/gtk/asset_scheme.hpp"

#include <libsoup/soup.h>

#include <cstdio>
#include <memory>
#include <string>

#include "shell/core/asset_request.hpp"
#include "shell/core/asset_table.hpp"

namespace quvo::shell::gtk {
namespace {

void free_string(gpointer data) {
  delete static_cast<std::string*>(data);
}

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto& assets = *static_cast<const core::AssetTable*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto asset = core::resolve_asset_request(assets, path ? path : "/");
  if (!asset) {
    std::fprintf(stderr, "[assets] %s: %s\n", path ? path : "/", asset.error().c_str());
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, asset.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The response keeps the bytes alive; GLib frees them when WebKit is done.
  auto body = std::make_unique<std::string>(std::move(asset->body));
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(), free_string, body.get());
  body.release();
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  std::string media_type(asset->media_type);
  webkit_uri_scheme_response_set_content_type(response, media_type.c_str());
  // Also as a header, so that the page's fetch() sees the type it was served with.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", media_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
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

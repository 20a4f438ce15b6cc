// The half injected into the bridge's own world carries a fresh secret; a message without it or off
// our origin is refused.
#include "shell/gtk/webview/bridge.hpp"

#include <sys/random.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "shell/core/ipc/page_message.hpp"
#include "shell/core/ipc/refusals.hpp"
#include "shell/core/json_text.hpp"
#include "shell/gtk/webview/memory_return.hpp"
#include "shell/gtk/webview/page_trace.hpp"

extern "C" const unsigned char quvo_bridge_js_begin[];
extern "C" const unsigned char quvo_bridge_js_end[];
extern "C" const unsigned char quvo_bridge_world_js_begin[];
extern "C" const unsigned char quvo_bridge_world_js_end[];

namespace quvo::shell::gtk {
namespace {

constexpr const char* kHandlerName = "quvoIpc";
// The script world of the bridge's own half: page script runs in the main world only, so it has
// neither the message handler nor the launch secret.
constexpr const char* kWorldName = "quvo-bridge";
// An answer this large leaves copies in the process worth handing back once it has gone.
constexpr std::size_t kLargeAnswerBytes = 1u << 20;
constexpr std::chrono::seconds kDeliveryWait{10};

struct Marker {
  std::string_view marker;
  std::string text;
};

std::string script_source(const unsigned char* begin, const unsigned char* end,
                          const std::vector<Marker>& markers) {
  std::string source(reinterpret_cast<const char*>(begin), reinterpret_cast<const char*>(end));
  for (const Marker& put : markers) {
    auto at = source.find(put.marker);
    if (at != std::string::npos) source.replace(at, put.marker.size(), put.text);
  }
  return source;
}

// The settings travel as a JSON text inside an ASCII-only string literal the script parses.
std::string page_source(const nlohmann::json& settings) {
  return script_source(quvo_bridge_js_begin, quvo_bridge_js_end,
                       {{"\"@QUVO_SETTINGS@\"",
                         nlohmann::json(core::to_json_text(settings))
                             .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace)}});
}

// The world's half refuses oversized arguments itself, before they are copied to the shell at all.
std::string world_source(const std::string& secret) {
  return script_source(
      quvo_bridge_world_js_begin, quvo_bridge_world_js_end,
      {{"\"@QUVO_SECRET@\"", "\"" + secret + "\""},
       {"\"@QUVO_MAX_ARGS_BYTES@\"", std::to_string(core::kMaxArgsBytes)},
       {"\"@QUVO_TOO_LARGE_ARGS@\"",
        nlohmann::json(core::too_large_arguments(core::kMaxArgsBytes)).dump(-1, ' ', true)}});
}

// Into the page's own world when `world_name` is null.
void add_script(WebKitUserContentManager* content, const std::string& source,
                const char* world_name) {
  constexpr auto kFrames = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
  constexpr auto kTime = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
  WebKitUserScript* script =
      world_name ? webkit_user_script_new_for_world(source.c_str(), kFrames, kTime, world_name,
                                                    nullptr, nullptr)
                 : webkit_user_script_new(source.c_str(), kFrames, kTime, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

// Longer than any command name; a longer one is read as none and refused as unknown.
constexpr std::size_t kMaxCommandUnits = 1024;

// Read as bytes, so that a NUL inside cannot cut the text short: a name must match whole. The
// length (in UTF-16 units, never more than the UTF-8 bytes) is asked first, so a text longer than
// `max_units` is never copied out of the script's value: none when it is. Absent or not a text
// reads as "".
std::optional<std::string> bounded_string_property(JSCValue* object, const char* name,
                                                   std::size_t max_units) {
  Owned<JSCValue> value(jsc_value_object_get_property(object, name));
  std::string out;
  if (!value || !jsc_value_is_string(value.get())) return out;
  Owned<JSCValue> length(jsc_value_object_get_property(value.get(), "length"));
  if (!length || !jsc_value_is_number(length.get()) ||
      jsc_value_to_double(length.get()) > static_cast<double>(max_units))
    return std::nullopt;
  OwnedBytes bytes(jsc_value_to_string_as_bytes(value.get()));
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  if (data) out.assign(data, size);
  return out;
}

// What is needed to tell who sent the message is read before its arguments, and those only from
// our own page holding the secret: a page's script that posts hundreds of megabytes to the
// handler itself gets them refused without a copy.
core::PageMessage page_message(JSCValue* message, std::string_view secret, std::string_view origin,
                               const char* page_uri) {
  core::PageMessage fields;
  if (!jsc_value_is_object(message)) return fields;
  fields.is_object = true;
  // A longer secret cannot match, so it needs no reading.
  fields.secret = bounded_string_property(message, "secret", secret.size()).value_or("");
  fields.command = bounded_string_property(message, "cmd", kMaxCommandUnits).value_or("");
  if (!core::is_trusted(fields, secret, origin, page_uri)) return fields;
  auto args = bounded_string_property(message, "args", core::kMaxArgsBytes);
  if (args)
    fields.args_text = std::move(*args);
  else
    fields.are_args_past_limit = true;
  return fields;
}

// Holds the page's pending reply until its answer arrives on the main thread.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  Owned<JSCContext> context;

  PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
      : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))) {}
  ~PendingReply() { webkit_script_message_reply_unref(reply); }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  void send(core::Reply::Kind kind, std::string text) {
    std::string answer;
    switch (kind) {
      case core::Reply::Kind::Value:
        answer.reserve(text.size() + 32);
        answer.append("{\"kind\":\"value\",\"value\":").append(text).append("}");
        break;
      case core::Reply::Kind::Bytes: {
        OwnedChars encoded(
            g_base64_encode(reinterpret_cast<const guchar*>(text.data()), text.size()));
        answer = std::string("{\"kind\":\"bytes\",\"bytes\":\"") + encoded.get() + "\"}";
        break;
      }
      case core::Reply::Kind::Error:
        answer = "{\"kind\":\"error\",\"error\":" + core::to_json_text(nlohmann::json(text)) + "}";
        break;
    }
    std::string().swap(text);
    const std::size_t answer_bytes = answer.size();
    {
      Owned<JSCValue> value(jsc_value_new_string(context.get(), answer.c_str()));
      std::string().swap(answer);
      webkit_script_message_reply_return_value(reply, value.get());
    }
    if (answer_bytes >= kLargeAnswerBytes) answer_handed_over(context.get(), answer_bytes);
  }
};

}  // namespace

std::string make_launch_secret() {
  unsigned char bytes[32];
  size_t filled = 0;
  while (filled < sizeof bytes) {
    ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n > 0) filled += static_cast<size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

Bridge::Bridge(WebKitWebView* view, WebKitUserContentManager* content, std::string origin,
               const nlohmann::json& settings)
    : view_(view), content_(content), origin_(std::move(origin)), secret_(make_launch_secret()) {
  add_script(content_, page_source(settings), nullptr);
  add_script(content_, world_source(secret_), kWorldName);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_, kHandlerName,
                                                                         kWorldName);
  handler_id_ = g_signal_connect(content_, "script-message-with-reply-received::quvoIpc",
                                 G_CALLBACK(&Bridge::on_message), this);
  load_handler_id_ =
      g_signal_connect(view_, "load-changed", G_CALLBACK(&Bridge::on_load_changed), this);
}

Bridge::~Bridge() {
  if (handler_id_) g_signal_handler_disconnect(content_, handler_id_);
  if (load_handler_id_) g_signal_handler_disconnect(view_, load_handler_id_);
  for (const Held& held : held_) webkit_script_message_reply_unref(held.reply);
}

void Bridge::attach(core::App& app) {
  app_ = &app;
  if (committed_before_attach_) core::AppHandle(app).events().begin_page_document();
  std::vector<Held> held = std::move(held_);
  held_.clear();
  for (const Held& call : held) {
    handle(call.message.get(), call.reply, call.arrived_us);
    webkit_script_message_reply_unref(call.reply);
  }
}

void Bridge::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto* bridge = static_cast<Bridge*>(self);
  if (!bridge->app_) {
    bridge->committed_before_attach_ = true;
    return;
  }
  core::AppHandle(*bridge->app_).events().begin_page_document();
}

bool Bridge::is_own_page(const char* uri) const {
  return core::is_own_page(origin_, uri);
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* message,
                            WebKitScriptMessageReply* reply, gpointer self) {
  static_cast<Bridge*>(self)->handle(message, reply, PageTrace::now());
  return TRUE;
}

void Bridge::handle(JSCValue* message, WebKitScriptMessageReply* reply, gint64 arrived_us) {
  if (!app_) {
    held_.push_back({Owned<JSCValue>(JSC_VALUE(g_object_ref(message))),
                     webkit_script_message_reply_ref(reply), arrived_us});
    return;
  }
  core::AppHandle handle(*app_);
  // The reply and its script context belong to the main thread: the web engine's script objects may
  // be let go on no other. A task that answers from its own thread can hold the last share of them
  // (it waits below while the main thread sends), so whichever thread lets go last, they go there.
  std::shared_ptr<PendingReply> pending(new PendingReply(reply, jsc_value_get_context(message)),
                                        [handle](PendingReply* held) {
                                          if (handle.is_main_thread())
                                            delete held;
                                          else
                                            handle.post_main([held] { delete held; });
                                        });
  // Only our own page in the main frame, holding this launch's secret, may call.
  const char* page_uri = webkit_web_view_get_uri(view_);
  auto call = core::read_page_message(page_message(message, secret_, origin_, page_uri), secret_,
                                      origin_, page_uri);
  if (!call) {
    return_memory_soon();
    pending->send(core::Reply::Kind::Error, call.error());
    return;
  }
  PageTrace::instance().record_call(arrived_us, call->command);

  // A task's answer waits until it is handed to the web view, so that what the task holds while
  // answering (its rows, their share of what answers may hold together) is let go only then, and
  // answers cannot pile up faster than the page takes them. The wait ends anyway once the main
  // loop has long stopped taking work, as when the application quits.
  core::Reply answer([pending, handle](core::Reply::Kind kind, std::string text) {
    if (handle.is_main_thread()) return pending->send(kind, std::move(text));
    auto delivered = std::make_shared<std::promise<void>>();
    auto is_delivered = delivered->get_future();
    handle.post_main([pending, kind, text = std::move(text), delivered]() mutable {
      pending->send(kind, std::move(text));
      delivered->set_value();
    });
    is_delivered.wait_for(kDeliveryWait);
  });
  app_->route(core::Invoke{std::move(call->command), std::move(call->args),
                           core::Caller{"main", "main", true}, std::move(answer)});
}

void Bridge::deliver(std::uint32_t callback_id, const std::string& json_text) {
  if (!is_own_page(webkit_web_view_get_uri(view_))) return;
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&builder, "{sv}", "id", g_variant_new_uint32(callback_id));
  g_variant_builder_add(&builder, "{sv}", "text", g_variant_new_string(json_text.c_str()));
  webkit_web_view_call_async_javascript_function(view_, "window.__QUVO_BRIDGE__.deliver(id, text);",
                                                 -1, g_variant_builder_end(&builder), kWorldName,
                                                 nullptr, nullptr, nullptr, nullptr);
}

}  // namespace quvo::shell::gtk

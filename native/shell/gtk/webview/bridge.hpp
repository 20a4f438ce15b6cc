// The page <-> shell bridge of one web view: injects the bridge's two halves (the page's, and the
// one in the bridge's own script world that alone reaches the message handler), checks every
// message's launch secret and the page's origin, routes calls and delivers values. Main thread
// only. Included only inside gtk/.
#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "shell/core/webview_port.hpp"
#include "shell/gtk/glib_ownership.hpp"

namespace quvo::shell::core {
class App;
}

namespace quvo::shell::gtk {

class Bridge : public core::WebViewPort {
 public:
  // `origin` is our own scheme's origin ("quvo-app://localhost"); only a main frame showing it may
  // call. `settings` is handed to the page as the bridge's read-only settings. The page may load
  // before the application exists: its calls wait until attach() names the application.
  Bridge(WebKitWebView* view, WebKitUserContentManager* content, std::string origin,
         const nlohmann::json& settings);
  ~Bridge() override;
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Routes the calls from here on, and those that arrived before, in their order.
  void attach(core::App& app);

  void deliver(std::uint32_t callback_id, const std::string& json_text) override;

  // Whether `uri` belongs to our own origin.
  bool is_own_page(const char* uri) const;

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer self);
  // `arrived_us` is when the message reached the shell, on the monotonic clock.
  void handle(JSCValue* message, WebKitScriptMessageReply* reply, gint64 arrived_us);
  // A new document in the main frame starts with none of the old one's callbacks.
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);

  struct Held {
    Owned<JSCValue> message;
    WebKitScriptMessageReply* reply;
    gint64 arrived_us;
  };

  core::App* app_ = nullptr;
  std::vector<Held> held_;
  bool committed_before_attach_ = false;
  WebKitWebView* view_;
  WebKitUserContentManager* content_;
  std::string origin_;
  std::string secret_;
  gulong handler_id_ = 0;
  gulong load_handler_id_ = 0;
};

// A fresh random secret for this launch, as lowercase hex.
std::string make_launch_secret();

}  // namespace quvo::shell::gtk

// Events between the native side and the page. Every emission reaches every listener, page and
// native alike. Emit from any thread; listeners run on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quvo::shell::core {

class MainContext;
class WebViewPort;

class EventBus {
 public:
  using NativeListener = std::function<void(const nlohmann::json& payload)>;

  explicit EventBus(MainContext& main);

  // The page side of delivery; without one, page listeners receive nothing. Main thread.
  void attach(WebViewPort* webview);

  // A page callback for `event`; answers the listener id that unlisten takes.
  std::uint32_t listen_page(std::string event, std::uint32_t handler);
  void unlisten_page(std::string_view event, std::uint32_t listener_id);
  // The page's main frame shows a new document. The old one's callbacks are gone and the new one
  // hands out the same ids again, so the old listeners and channels must not reach it.
  void begin_page_document();

  std::uint32_t listen(std::string event, NativeListener listener);

  void emit(std::string event, nlohmann::json payload);

  // Which of the page's documents is showing; counts the calls of begin_page_document.
  std::uint64_t page_document();

  // Hands `message` to one callback of the page's document `document` (a command's channel), in
  // the order of the calls; dropped once another document shows, which may use the same id.
  void send_to_callback(std::uint64_t document, std::uint32_t callback_id, nlohmann::json message);

  // Whether `name` may name an event: letters, digits, '-', '/', ':' and '_'.
  static bool is_valid_name(std::string_view name);

 private:
  struct PageListener {
    std::uint32_t id;
    std::uint32_t handler;
  };
  struct NativeEntry {
    std::uint32_t id;
    NativeListener listener;
  };

  void deliver(const std::string& event, const nlohmann::json& payload);

  MainContext& main_;
  WebViewPort* webview_ = nullptr;
  std::mutex mutex_;
  std::uint32_t next_id_ = 1;
  std::uint64_t page_document_ = 0;
  std::map<std::string, std::vector<PageListener>, std::less<>> page_;
  std::map<std::string, std::vector<NativeEntry>, std::less<>> native_;
};

}  // namespace quvo::shell::core

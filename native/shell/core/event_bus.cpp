// Delivery on the main thread from copies of the listener lists, so a listener may add or remove.
#include "shell/core/event_bus.hpp"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "shell/core/main_context.hpp"
#include "shell/core/webview_port.hpp"
#include "shell/runtime/log.hpp"

namespace quvo::shell::core {

// Carries named events to native listeners and page callbacks. emit and send_to_callback only post
// a task to the main context; deliver later copies the matching lists under the mutex and calls
// the listeners after releasing it. The mutex guards both maps and the two counters, while
// webview_ is used without it and so belongs to the main thread. Posted tasks capture this, so the
// bus must outlive them.
EventBus::EventBus(MainContext& main) : main_(main) {}

void EventBus::attach(WebViewPort* webview) {
  webview_ = webview;
}

bool EventBus::is_valid_name(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '/' || c == ':' || c == '_';
  });
}

std::uint32_t EventBus::listen_page(std::string event, std::uint32_t handler) {
  std::lock_guard lock(mutex_);
  // Page and native listeners draw from one counter, and it isn't reset for a new document.
  auto id = next_id_++;
  page_[std::move(event)].push_back({id, handler});
  return id;
}

void EventBus::unlisten_page(std::string_view event, std::uint32_t listener_id) {
  std::lock_guard lock(mutex_);
  auto it = page_.find(event);
  if (it == page_.end()) return;
  std::erase_if(it->second, [&](const PageListener& l) { return l.id == listener_id; });
}

// Native listeners stay registered. Raising the counter is what makes messages already queued for
// the old document fail the check in send_to_callback.
void EventBus::begin_page_document() {
  std::lock_guard lock(mutex_);
  page_.clear();
  ++page_document_;
}

std::uint64_t EventBus::page_document() {
  std::lock_guard lock(mutex_);
  return page_document_;
}

std::uint32_t EventBus::listen(std::string event, NativeListener listener) {
  std::lock_guard lock(mutex_);
  auto id = next_id_++;
  native_[std::move(event)].push_back({id, std::move(listener)});
  return id;
}

void EventBus::emit(std::string event, nlohmann::json payload) {
  main_.post(
      [this, event = std::move(event), payload = std::move(payload)] { deliver(event, payload); });
}

void EventBus::send_to_callback(std::uint64_t document, std::uint32_t callback_id,
                                nlohmann::json message) {
  main_.post([this, document, callback_id, message = std::move(message)] {
    // Compared when the task runs, not when it is posted: a message queued for document 3 is
    // dropped if document 4 has begun by then.
    if (webview_ && document == page_document())
      webview_->deliver(callback_id, to_json_text(message));
  });
}

void EventBus::deliver(const std::string& event, const nlohmann::json& payload) {
  std::vector<PageListener> page;
  std::vector<NativeListener> native;
  {
    // The lock ends with this block because the mutex isn't recursive: a listener that calls
    // listen would otherwise deadlock. A listener removed after the copy still gets this event.
    std::lock_guard lock(mutex_);
    if (auto it = page_.find(event); it != page_.end()) page = it->second;
    if (auto it = native_.find(event); it != native_.end())
      for (const auto& entry : it->second) native.push_back(entry.listener);
  }
  for (const auto& listener : native) {
    // One listener's exception is logged so that the remaining ones and the page still get the
    // event.
    try {
      listener(payload);
    } catch (const std::exception& e) {
      runtime::log(runtime::LogLevel::Error, "event",
                   "listener of " + event + " failed: " + e.what());
    }
  }
  if (!webview_) return;
  for (const auto& listener : page) {
    nlohmann::json message = {{"event", event}, {"id", listener.id}, {"payload", payload}};
    webview_->deliver(listener.handler, to_json_text(message));
  }
}

}  // namespace quvo::shell::core

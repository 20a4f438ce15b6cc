// A reply handle whose answer a test can read back, from any thread.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/ipc/reply.hpp"
#include "shell/core/webview_port.hpp"

namespace quvo::tests {

struct Answer {
  shell::core::Reply::Kind kind;
  std::string text;
  bool is_error() const { return kind == shell::core::Reply::Kind::Error; }
};

class RecordedReply {
 public:
  shell::core::Reply reply();
  // Every answer the handle gave; a correct handle gives exactly one.
  std::vector<Answer> answers() const;
  // Waits up to `timeout_ms` for the first answer.
  std::optional<Answer> wait(int timeout_ms = 5000) const;

 private:
  struct Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable ready;
    std::vector<Answer> answers;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Records what the native side delivers to page callbacks.
class RecordingWebView : public shell::core::WebViewPort {
 public:
  struct Delivery {
    std::uint32_t callback_id;
    std::string json_text;
  };
  void deliver(std::uint32_t callback_id, const std::string& json_text) override {
    deliveries.push_back({callback_id, json_text});
  }
  std::vector<Delivery> deliveries;
};

}  // namespace quvo::tests

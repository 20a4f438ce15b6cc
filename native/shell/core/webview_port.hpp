// The port through which the native side hands values to the page's callbacks. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace quvo::shell::core {

class WebViewPort {
 public:
  virtual ~WebViewPort() = default;
  // Calls the page callback registered under `callback_id` with the value whose JSON text is
  // `json_text`. The value travels as an argument, never as script text.
  virtual void deliver(std::uint32_t callback_id, const std::string& json_text) = 0;
};

}  // namespace quvo::shell::core

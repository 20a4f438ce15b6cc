// The port to the user-interface thread. Implemented by gtk/; tests run a queue of their own.
#pragma once

#include <functional>

namespace quvo::shell::core {

class MainContext {
 public:
  virtual ~MainContext() = default;
  // Runs `job` on the main thread soon. Any thread; never runs `job` inline.
  virtual void post(std::function<void()> job) = 0;
  virtual bool is_main_thread() const = 0;
};

}  // namespace quvo::shell::core

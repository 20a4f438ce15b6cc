// The GLib main loop as the application's main context.
#pragma once

#include <thread>

#include "shell/core/main_context.hpp"

namespace quvo::shell::gtk {

class GlibMainContext : public core::MainContext {
 public:
  // Construct on the thread that will run the main loop.
  GlibMainContext();
  void post(std::function<void()> job) override;
  bool is_main_thread() const override;

 private:
  std::thread::id main_thread_;
};

}  // namespace quvo::shell::gtk

// The single-instance guard: the first process of the application holds its session-bus name;
// a later launch hands its arguments to it and ends. The running instance passes each handed-over
// launch to the guard's listeners and then to the application's callback, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/core/plugin.hpp"
#include "shell/gtk/single_instance.hpp"

namespace quvo::shell::services {

using gtk::Launch;
using SecondInstance = std::function<void(core::AppHandle&, const Launch&)>;

// Services that act on later launches (the deep-link service) listen here. Listen before the
// event loop runs; main thread.
class SecondLaunches {
 public:
  void listen(SecondInstance listener);
  void deliver(core::AppHandle& app, const Launch& launch) const;

 private:
  std::vector<SecondInstance> listeners_;
};

// Without a session bus the application runs unguarded. When another instance holds the name,
// this process exits once the launch is handed over: status 0, or 1 when the hand-over failed.
core::Plugin make_single_instance_plugin(std::shared_ptr<SecondLaunches> launches,
                                         SecondInstance on_second_instance);

}  // namespace quvo::shell::services

// Threads for jobs that block for long (system tools, scripts), apart from the command workers.
// Any thread.
//
// The caller waits on the returned receiver as long as it likes (`recv_for`); a job it stopped
// waiting for runs to its end on its own thread and its late result is dropped.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "shell/runtime/oneshot.hpp"
#include "shell/runtime/task_pool.hpp"

namespace quvo::shell::runtime {

class BlockingPool {
 public:
  BlockingPool();
  // Waits for the jobs still running.
  ~BlockingPool() = default;

  // The receiver reads closed when the job threw instead of returning a value.
  template <class T>
  OneShotReceiver<T> run(std::function<T()> job) {
    auto [sender, receiver] = oneshot<T>();
    // A job must be copyable, the sender is not; whichever copy runs sends.
    auto shared_sender = std::make_shared<OneShotSender<T>>(std::move(sender));
    workers_.spawn([job = std::move(job), shared_sender] { shared_sender->send(job()); });
    return std::move(receiver);
  }

 private:
  TaskPool workers_;
};

}  // namespace quvo::shell::runtime

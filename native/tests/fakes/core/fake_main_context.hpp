// A main context for tests: posted jobs wait in a queue until the test runs them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "shell/core/main_context.hpp"

namespace quvo::tests {

class FakeMainContext : public shell::core::MainContext {
 public:
  void post(std::function<void()> job) override;
  bool is_main_thread() const override { return std::this_thread::get_id() == owner_; }
  // Runs queued jobs (and the jobs they post) until none is left; answers how many ran.
  int run_pending();
  // Waits up to `timeout_ms` for at least one job, then runs everything queued.
  int run_until_idle(int timeout_ms = 2000);

 private:
  std::thread::id owner_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
};

}  // namespace quvo::tests

// Posted jobs queue under a lock; running them takes one at a time, so a job may post another.
#include "tests/fakes/core/fake_main_context.hpp"

#include <chrono>

namespace quvo::tests {

void FakeMainContext::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_all();
}

int FakeMainContext::run_pending() {
  int ran = 0;
  for (;;) {
    std::function<void()> job;
    {
      std::lock_guard lock(mutex_);
      if (jobs_.empty()) return ran;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
    ++ran;
  }
}

int FakeMainContext::run_until_idle(int timeout_ms) {
  {
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return !jobs_.empty(); });
  }
  return run_pending();
}

}  // namespace quvo::tests

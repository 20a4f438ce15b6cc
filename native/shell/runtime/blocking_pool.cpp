// Threads for jobs that block for long (system tools, scripts), apart from the command workers.
#include "shell/runtime/blocking_pool.hpp"

#include <chrono>

namespace quvo::shell::runtime {

namespace {

// Every blocked job holds a thread, so the cap is wide; idle threads are cheap to let go.
TaskPool::Limits blocking_limits() {
  TaskPool::Limits limits;
  limits.core_workers = 0;
  limits.max_workers = 512;
  limits.idle_before_retiring = std::chrono::seconds(10);
  return limits;
}

}  // namespace

BlockingPool::BlockingPool() : workers_(blocking_limits()) {}

}  // namespace quvo::shell::runtime

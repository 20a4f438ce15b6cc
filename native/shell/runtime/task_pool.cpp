// A pool of worker threads that runs jobs in the background and grows while its jobs block.
#include "shell/runtime/task_pool.hpp"

#include "shell/runtime/exception_text.hpp"
#include "shell/runtime/log.hpp"

#include <algorithm>
#include <cassert>
#include <system_error>
#include <utility>

namespace quvo::shell::runtime {

namespace {

void log_escaped(std::exception_ptr error) {
  log(LogLevel::Error, "runtime", "a task ended by an exception: " + exception_text(error));
}

TaskPool::Limits default_limits() {
  TaskPool::Limits limits;
  limits.core_workers = std::max<std::size_t>(2, std::thread::hardware_concurrency());
  return limits;
}

}  // namespace

TaskPool::TaskPool() : TaskPool(default_limits()) {}

TaskPool::TaskPool(Limits limits) : limits_(limits) {
  assert(limits_.max_workers >= 1 && limits_.core_workers <= limits_.max_workers);
}

TaskPool::~TaskPool() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    is_stopping_ = true;
    for (auto& [id, thread] : workers_) threads.push_back(std::move(thread));
    workers_.clear();
    for (auto& thread : retired_) threads.push_back(std::move(thread));
    retired_.clear();
  }
  has_work_or_stopping_.notify_all();
  for (auto& thread : threads) thread.join();
}

void TaskPool::spawn(Job job, ErrorHandler on_error) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(job), std::move(on_error)});
    // Workers that are waiting take one job each; anything beyond them would wait for a busy one.
    if (queue_.size() > idle_ && workers_.size() < limits_.max_workers && !is_stopping_) {
      start_worker();
    }
  }
  has_work_or_stopping_.notify_one();
}

std::size_t TaskPool::worker_count() const {
  std::lock_guard lock(mutex_);
  return workers_.size();
}

void TaskPool::start_worker() {
  const std::size_t id = next_id_++;
  try {
    workers_.emplace(id, std::thread([this, id] { work(id); }));
  } catch (const std::system_error& error) {
    // The job stays queued for the workers there are; with none it waits for a later start.
    log(LogLevel::Error, "runtime", std::string("cannot start a worker thread: ") + error.what());
  }
}

void TaskPool::work(std::size_t id) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!retired_.empty()) {
      auto finished = std::exchange(retired_, {});
      lock.unlock();
      for (auto& thread : finished) thread.join();
      lock.lock();
    }
    ++idle_;
    const bool is_woken = has_work_or_stopping_.wait_for(
        lock, limits_.idle_before_retiring, [this] { return !queue_.empty() || is_stopping_; });
    --idle_;
    if (!queue_.empty()) {
      Entry entry = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      run_guarded(entry);
      entry = {};  // what the job captured goes before the lock is taken again
      lock.lock();
      continue;
    }
    if (is_stopping_) return;
    if (!is_woken && workers_.size() > limits_.core_workers) {
      // A thread cannot join itself; the next worker to come round joins it.
      retired_.push_back(std::move(workers_.extract(id).mapped()));
      return;
    }
  }
}

void TaskPool::run_guarded(Entry& entry) {
  try {
    entry.job();
    return;
  } catch (...) {
    auto error = std::current_exception();
    if (entry.on_error) {
      try {
        entry.on_error(error);
        return;
      } catch (...) {
        error = std::current_exception();
      }
    }
    log_escaped(error);
  }
}

}  // namespace quvo::shell::runtime

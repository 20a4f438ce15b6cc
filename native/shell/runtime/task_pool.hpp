// A pool of worker threads that runs jobs in the background and grows while its jobs block.
// Any thread may spawn; jobs run on the pool's workers.
//
// Jobs are allowed to block (on a lock, a child process, a channel): when every worker is busy
// and a job waits in the queue, the pool starts another worker, up to its limit, so one slow job
// never holds up the rest. Workers beyond the core count retire after sitting idle for a while.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace quvo::shell::runtime {

class TaskPool {
 public:
  using Job = std::function<void()>;
  // Runs on the worker, with what escaped the job; it may not throw further (that is only logged).
  using ErrorHandler = std::function<void(std::exception_ptr)>;

  struct Limits {
    std::size_t core_workers = 2;  // kept even when idle
    std::size_t max_workers = 64;
    std::chrono::milliseconds idle_before_retiring{10'000};
  };

  TaskPool();
  explicit TaskPool(Limits limits);
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;
  // Runs every job already queued, then joins the workers.
  ~TaskPool();

  // Never waits. An exception escaping the job goes to on_error, or to standard error without one;
  // either way the worker lives on.
  void spawn(Job job, ErrorHandler on_error = {});

  std::size_t worker_count() const;

 private:
  struct Entry {
    Job job;
    ErrorHandler on_error;
  };

  void start_worker();  // mutex_ held
  void work(std::size_t id);
  static void run_guarded(Entry& entry);

  const Limits limits_;
  mutable std::mutex mutex_;
  std::condition_variable has_work_or_stopping_;
  std::deque<Entry> queue_;
  std::map<std::size_t, std::thread> workers_;
  std::vector<std::thread> retired_;  // finished threads waiting to be joined
  std::size_t idle_ = 0;              // workers waiting for a job
  std::size_t next_id_ = 0;
  bool is_stopping_ = false;
};

}  // namespace quvo::shell::runtime

// The command worker pool: every job runs once, failures stay inside, blocked jobs make it grow.
#include "shell/runtime/task_pool.hpp"

#include "shell/runtime/exception_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quvo::shell::runtime {
namespace {

using namespace std::chrono_literals;

// Long enough never to pass on a sound pool; it only turns a hang into a failure.
constexpr auto kNoHang = 60s;

// The default idle time of 10 s keeps extra workers from retiring in the middle of tests that are
// not about retiring.
TaskPool::Limits limits(std::size_t core, std::size_t max, std::chrono::milliseconds idle = 10s) {
  TaskPool::Limits result;
  result.core_workers = core;
  result.max_workers = max;
  result.idle_before_retiring = idle;
  return result;
}

TEST(TaskPool, FiftyConcurrentTasksEachRunExactlyOnce) {
  std::array<std::atomic<int>, 50> runs{};
  {
    // The inner block ends the pool before the counts are read. Its destructor finishes the queued
    // jobs, so no other wait is needed.
    TaskPool pool(limits(2, 64));
    std::vector<std::thread> spawners;
    for (int part = 0; part < 5; ++part) {
      spawners.emplace_back([&, part] {
        // i is copied because the loop moves on before the job runs; runs is shared and outlives
        // the pool. Part 3, for example, spawns tasks 30 to 39.
        for (int i = part * 10; i < part * 10 + 10; ++i) pool.spawn([&runs, i] { ++runs[i]; });
      });
    }
    for (auto& spawner : spawners) spawner.join();
  }
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << "task " << i;
}

TEST(TaskPool, AThrowingJobIsReportedOnceAndTheWorkerRunsLaterJobs) {
  TaskPool pool(limits(1, 1));
  std::promise<std::string> reported;
  int reports = 0;
  pool.spawn([] { throw std::runtime_error("body failed"); },
             [&](std::exception_ptr error) {
               ++reports;
               reported.set_value(exception_text(error));
             });
  std::promise<void> later;
  pool.spawn([&] { later.set_value(); });
  auto text = reported.get_future();
  ASSERT_EQ(text.wait_for(kNoHang), std::future_status::ready);
  EXPECT_EQ(text.get(), "body failed");
  auto later_ran = later.get_future();
  EXPECT_EQ(later_ran.wait_for(kNoHang), std::future_status::ready);
  // A plain int is enough: the handler counts before it sets the promise, and this read follows
  // the wait on that promise.
  EXPECT_EQ(reports, 1);
}

TEST(TaskPool, AJobOrHandlerThatThrowsAnythingLeavesTheOnlyWorkerAlive) {
  TaskPool pool(limits(1, 1));
  // An int is no std::exception, so the worker must catch everything; an exception that leaves a
  // thread's function ends the whole process.
  pool.spawn([] { throw 42; });
  pool.spawn([] { throw std::logic_error("no handler"); });
  pool.spawn([] { throw std::runtime_error("first"); },
             [](std::exception_ptr) { throw std::runtime_error("handler failed too"); });
  std::promise<void> later;
  pool.spawn([&] { later.set_value(); });
  EXPECT_EQ(later.get_future().wait_for(kNoHang), std::future_status::ready);
}

TEST(TaskPool, GrowsSoANewJobRunsWhileEveryWorkerIsBlocked) {
  constexpr int kBlockers = 8;
  // Eight blockers and the releasing job need nine workers at once, while the pool starts from a
  // core of one.
  TaskPool pool(limits(1, 64));
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::array<std::promise<bool>, kBlockers> outcomes;
  for (auto& outcome : outcomes) {
    pool.spawn([&outcome, released] {
      // The bounded wait turns a pool that does not grow into a false outcome instead of a
      // deadlock.
      outcome.set_value(released.wait_for(kNoHang) == std::future_status::ready);
    });
  }
  // Runs only if the pool starts a worker beside the blocked ones.
  pool.spawn([&] { release.set_value(); });
  for (auto& outcome : outcomes) EXPECT_TRUE(outcome.get_future().get());
}

TEST(TaskPool, ExtraWorkersRetireWhenIdleAndThePoolStillServes) {
  TaskPool pool(limits(1, 8, 1ms));
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::array<std::promise<void>, 4> started;
  for (auto& start : started) {
    pool.spawn([&start, released] {
      start.set_value();
      released.wait();
    });
  }
  // Once all four have started, none can end before the release, so exactly four workers must
  // exist.
  for (auto& start : started) start.get_future().wait();
  EXPECT_EQ(pool.worker_count(), 4u);
  release.set_value();
  // Workers retire on their own time, so the count is polled until only the core worker is left or
  // the deadline passes.
  for (auto give_up = std::chrono::steady_clock::now() + kNoHang;
       pool.worker_count() > 1 && std::chrono::steady_clock::now() < give_up;) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(pool.worker_count(), 1u);
  std::promise<void> later;
  pool.spawn([&] { later.set_value(); });
  EXPECT_EQ(later.get_future().wait_for(kNoHang), std::future_status::ready);
}

TEST(TaskPool, DestructionRunsEveryQueuedJobIncludingOnesSpawnedByJobs) {
  std::atomic<int> runs = 0;
  {
    // The only worker is held by the first job, so the ten others queue up behind it. Each of them
    // counts once and spawns one more, 10 + 10 = 20, and those spawns must still be accepted while
    // the pool is being destroyed.
    TaskPool pool(limits(1, 1));
    std::promise<void> release;
    auto released = release.get_future().share();
    pool.spawn([released] { released.wait(); });
    for (int i = 0; i < 10; ++i) {
      pool.spawn([&pool, &runs] {
        ++runs;
        pool.spawn([&runs] { ++runs; });
      });
    }
    release.set_value();
  }
  EXPECT_EQ(runs, 20);
}

}  // namespace
}  // namespace quvo::shell::runtime

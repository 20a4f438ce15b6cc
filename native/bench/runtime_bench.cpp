// Cost of handing a job to the command worker pool and hearing back from it.
#include "shell/runtime/task_pool.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <future>

namespace {

using quvo::shell::runtime::TaskPool;

// Measures the task pool from the caller's side: one job at a time, then a burst counted down by
// an atomic. The pool is built outside the timed loops.
void BM_TaskSpawnRoundTrip(benchmark::State& state) {
  TaskPool pool;
  for (auto _ : state) {
    std::promise<void> done;
    pool.spawn([&done] { done.set_value(); });
    done.get_future().wait();
  }
}
BENCHMARK(BM_TaskSpawnRoundTrip);

void BM_TaskSpawnBurst(benchmark::State& state) {
  TaskPool pool;
  const auto jobs = state.range(0);
  for (auto _ : state) {
    std::atomic<long> left = jobs;
    std::promise<void> done;
    for (long i = 0; i < jobs; ++i) {
      pool.spawn([&] {
        // Only the job that brings the count to zero fulfils the promise, which may be set just
        // once.
        if (--left == 0) done.set_value();
      });
    }
    done.get_future().wait();
  }
  state.SetItemsProcessed(state.iterations() * jobs);
}
BENCHMARK(BM_TaskSpawnBurst)->Arg(50)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();

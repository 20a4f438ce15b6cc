// The poisoned mark: set by a holder that unwinds, and by nothing else.
#include "shell/runtime/poisonable.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace quvo::shell::runtime {
namespace {

// Checks that a lock is poisoned when an exception thrown under its guard releases it, on
// whichever thread that happens. Poison is a mark and not a refusal: lock still succeeds and the
// value keeps the changes made so far.
TEST(Poisonable, AHolderThatThrowsPoisonsTheLockButLeavesTheValueReachable) {
  Poisonable<int> state(1);
  EXPECT_THROW(
      {
        auto guard = state.lock();
        *guard = 2;
        throw std::runtime_error("failed while holding");
      },
      std::runtime_error);
  auto guard = state.lock();
  EXPECT_TRUE(guard.is_poisoned());
  EXPECT_EQ(*guard, 2);
}

TEST(Poisonable, ReleasingNormallyLeavesTheLockClean) {
  Poisonable<int> state(1);
  {
    auto guard = state.lock();
    *guard = 2;
  }
  EXPECT_FALSE(state.lock().is_poisoned());
}

TEST(Poisonable, AHolderThatThrowsOnAnotherThreadPoisonsItForEveryone) {
  Poisonable<std::vector<int>> state;
  std::thread task([&] {
    // The throw releases the guard before the handler runs. It is caught here because an exception
    // that leaves a thread ends the program.
    try {
      auto guard = state.lock();
      guard->push_back(1);
      throw std::runtime_error("task failed");
    } catch (const std::runtime_error&) {
    }
  });
  task.join();
  auto guard = state.lock();
  EXPECT_TRUE(guard.is_poisoned());
  EXPECT_EQ(guard->size(), 1u);
}

// Locks and releases cleanly from a destructor, which may run while another exception unwinds.
struct TouchesOnCleanup {
  Poisonable<int>& state;
  ~TouchesOnCleanup() {
    auto guard = state.lock();
    ++*guard;
  }
};

TEST(Poisonable, AGuardTakenAndReleasedDuringAnUnrelatedUnwindDoesNotPoison) {
  Poisonable<int> state(0);
  try {
    // The throw below destroys this object, so its guard is both taken and released during the
    // unwind. Asking only whether an exception is in flight would mark the lock.
    TouchesOnCleanup cleanup{state};
    throw std::runtime_error("unrelated");
  } catch (const std::runtime_error&) {
  }
  auto guard = state.lock();
  EXPECT_FALSE(guard.is_poisoned());
  EXPECT_EQ(*guard, 1);
}

TEST(Poisonable, HoldersExcludeEachOther) {
  Poisonable<long> counter(0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      // The temporary guard lives to the end of the statement, so the increment runs under the
      // lock, and 8 times 10,000 gives 80,000.
      for (int i = 0; i < 10'000; ++i) ++*counter.lock();
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(*counter.lock(), 80'000);
}

}  // namespace
}  // namespace quvo::shell::runtime

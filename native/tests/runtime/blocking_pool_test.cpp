// Long blocking jobs: results, failures, and a caller that stops waiting while the job goes on.
#include "shell/runtime/blocking_pool.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace quvo::shell::runtime {
namespace {

using namespace std::chrono_literals;

// Checks what the receiver from BlockingPool::run reads: the job's value, closed when the job
// throws, or a timeout while it still works. The last test holds its job back with a promise, so
// signals and not sleeps set the order. kNoHang only bounds waits, so a fault shows as a failure
// instead of a hang.
constexpr auto kNoHang = 60s;

TEST(BlockingPool, HandsTheJobsValueToTheReceiver) {
  BlockingPool pool;
  auto result = pool.run<std::string>([] { return std::string("done"); });
  EXPECT_EQ(result.recv(), "done");
}

TEST(BlockingPool, AJobThatThrowsReadsAsClosed) {
  BlockingPool pool;
  auto result = pool.run<int>([]() -> int { throw std::runtime_error("script failed"); });
  EXPECT_TRUE(result.recv_for(kNoHang).is_closed());
}

TEST(BlockingPool, ACallerThatStopsWaitingLeavesTheSlowJobToFinishAndDropItsResult) {
  std::weak_ptr<int> late_result;
  std::promise<void> release;
  std::promise<void> finished;
  {
    BlockingPool pool;
    auto released = release.get_future().share();
    {
      auto slow = pool.run<std::shared_ptr<int>>([&, released] {
        released.wait();
        auto result = std::make_shared<int>(1);
        late_result = result;
        finished.set_value();
        return result;
      });
      EXPECT_TRUE(slow.recv_for(10ms).is_timeout());
    }
    // The pool still serves while the abandoned job blocks.
    auto quick = pool.run<int>([] { return 2; });
    EXPECT_EQ(quick.recv(), 2);
    release.set_value();
    EXPECT_EQ(finished.get_future().wait_for(kNoHang), std::future_status::ready);
  }
  // The job signals finished before it returns, so the result may still be alive then. It is
  // checked only after the pool is gone.
  EXPECT_TRUE(late_result.expired()) << "nobody may hold the result nobody waits for";
}

}  // namespace
}  // namespace quvo::shell::runtime

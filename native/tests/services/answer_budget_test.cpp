// What the answers on their way to the page hold together: a large one waits while others hold the
// budget, is given it once they are gone, and is never refused for its size when alone.
#include "shell/services/sql/answer_budget.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace quvo::shell::services {
namespace {

constexpr std::size_t kMiB = 1u << 20;

std::chrono::steady_clock::time_point now() {
  return std::chrono::steady_clock::now();
}

TEST(AnswerBudget, ALargeAnswerWaitsForThoseHoldingTheBudgetAndGetsItOnceTheyAreGone) {
  AnswerBudget budget(8 * kMiB, kMiB);
  std::optional<AnswerBudget::Lease> first(budget);
  ASSERT_TRUE(first->grow_to(6 * kMiB, now()));
  EXPECT_EQ(budget.held(), 5 * kMiB);

  AnswerBudget::Lease second(budget);
  EXPECT_FALSE(second.grow_to(6 * kMiB, now()));
  EXPECT_EQ(budget.held(), 5 * kMiB);

  first.reset();
  EXPECT_EQ(budget.held(), 0u);
  EXPECT_TRUE(second.grow_to(6 * kMiB, now()));
  EXPECT_EQ(budget.held(), 5 * kMiB);
}

TEST(AnswerBudget, AnAnswerAloneGrowsPastTheWholeBudget) {
  AnswerBudget budget(4 * kMiB, kMiB);
  AnswerBudget::Lease alone(budget);
  EXPECT_TRUE(alone.grow_to(3 * kMiB, now()));
  EXPECT_TRUE(alone.grow_to(30 * kMiB, now()));
  EXPECT_EQ(budget.held(), 29 * kMiB);
}

// Small answers are never counted, so they pass while large ones hold the whole budget.
TEST(AnswerBudget, SmallAnswersPassWhileTheBudgetIsHeld) {
  AnswerBudget budget(4 * kMiB, kMiB);
  AnswerBudget::Lease large(budget);
  ASSERT_TRUE(large.grow_to(5 * kMiB, now()));
  for (int i = 0; i < 100; ++i) {
    AnswerBudget::Lease small(budget);
    EXPECT_TRUE(small.grow_to(kMiB, now()));
  }
  EXPECT_EQ(budget.held(), 4 * kMiB);
}

// A share is counted in whole steps, and given back whole.
TEST(AnswerBudget, SharesGrowInWholeStepsAndGoBackWhole) {
  AnswerBudget budget(64 * kMiB, kMiB);
  {
    AnswerBudget::Lease lease(budget);
    ASSERT_TRUE(lease.grow_to(kMiB + 1, now()));
    EXPECT_EQ(budget.held(), kMiB);
    ASSERT_TRUE(lease.grow_to(2 * kMiB, now()));
    EXPECT_EQ(budget.held(), kMiB);
    ASSERT_TRUE(lease.grow_to(2 * kMiB + 1, now()));
    EXPECT_EQ(budget.held(), 2 * kMiB);
  }
  EXPECT_EQ(budget.held(), 0u);
}

}  // namespace
}  // namespace quvo::shell::services

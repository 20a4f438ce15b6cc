// Large answers wait their turn; once none is held, the memory they used goes back to the system.
#include "shell/services/sql/answer_budget.hpp"

#include "shell/runtime/process_heap.hpp"

namespace quvo::shell::services {
namespace {

// A share grows by whole steps, so that an answer of many small values asks the budget rarely.
constexpr std::size_t kGrowthStep = 1u << 20;

}  // namespace

AnswerBudget::Lease::~Lease() {
  if (budget_ && held_ > 0) budget_->give_back(held_);
}

bool AnswerBudget::Lease::grow_to(std::size_t bytes,
                                  std::chrono::steady_clock::time_point deadline) {
  if (!budget_) return true;
  const std::size_t counted = bytes > budget_->free_ ? bytes - budget_->free_ : 0;
  if (counted <= held_) return true;
  const std::size_t wanted = (counted + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
  if (!budget_->take(wanted - held_, held_, deadline)) return false;
  held_ = wanted;
  return true;
}

std::size_t AnswerBudget::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

// An answer larger than the whole budget waits until it is alone, so it is never refused for its
// size only; the size of one answer has its own limit.
bool AnswerBudget::take(std::size_t bytes, std::size_t own,
                        std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  const bool is_given =
      freed_.wait_until(lock, deadline, [&] { return held_ == own || held_ + bytes <= total_; });
  if (!is_given) return false;
  held_ += bytes;
  return true;
}

void AnswerBudget::give_back(std::size_t bytes) {
  bool is_empty = false;
  {
    std::lock_guard lock(mutex_);
    held_ -= bytes;
    is_empty = held_ == 0;
  }
  freed_.notify_all();
  // What a task thread's heap still keeps of the answers built there (the blocks below the mapping
  // threshold) goes back once no large answer is held.
  if (is_empty) runtime::give_free_memory_back();
}

}  // namespace quvo::shell::services

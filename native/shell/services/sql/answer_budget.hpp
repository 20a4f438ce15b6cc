// What every SQL answer on its way to the page may hold together. Any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace quvo::shell::services {

class AnswerBudget {
 public:
  // `total` counted bytes may be held at once. The first `free` bytes of each answer are not
  // counted, so the many small answers of a page never wait behind a large one.
  AnswerBudget(std::size_t total, std::size_t free) : total_(total), free_(free) {}
  AnswerBudget(const AnswerBudget&) = delete;
  AnswerBudget& operator=(const AnswerBudget&) = delete;

  // One answer's share, grown as its rows are built and given back whole when it is dropped,
  // which is once the answer has reached the page.
  class Lease {
   public:
    // A lease on no budget counts nothing and never waits.
    Lease() = default;
    explicit Lease(AnswerBudget& budget) : budget_(&budget) {}
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Makes the answer's share `bytes` in all, waiting while the others hold what it needs.
    // False when that is not given by `deadline`; the share is then as it was.
    bool grow_to(std::size_t bytes, std::chrono::steady_clock::time_point deadline);

   private:
    AnswerBudget* budget_ = nullptr;
    std::size_t held_ = 0;
  };

  std::size_t held() const;

 private:
  // `own` is what the asking answer holds already.
  bool take(std::size_t bytes, std::size_t own, std::chrono::steady_clock::time_point deadline);
  void give_back(std::size_t bytes);

  const std::size_t total_;
  const std::size_t free_;
  mutable std::mutex mutex_;
  std::condition_variable freed_;
  std::size_t held_ = 0;
};

}  // namespace quvo::shell::services

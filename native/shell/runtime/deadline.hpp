// A point in steady time that a bounded wait must not pass. Any thread.
#pragma once

#include <chrono>

namespace quvo::shell::runtime {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Deadline(Clock::duration limit);

  bool is_expired() const;
  // Never negative: an expired deadline has nothing left.
  Clock::duration remaining() const;
  Clock::time_point time_point() const { return end_; }

 private:
  Clock::time_point end_;
};

}  // namespace quvo::shell::runtime

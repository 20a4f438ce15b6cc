// A point in steady time that a bounded wait must not pass.
#include "shell/runtime/deadline.hpp"

namespace quvo::shell::runtime {

Deadline::Deadline(Clock::duration limit) : end_(Clock::now() + limit) {}

bool Deadline::is_expired() const {
  return Clock::now() >= end_;
}

Deadline::Clock::duration Deadline::remaining() const {
  auto left = end_ - Clock::now();
  return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

}  // namespace quvo::shell::runtime

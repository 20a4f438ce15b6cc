// The running statement's clock as a long function call sees it. The progress handler looks at the
// clock only between steps, so a call that runs for long looks at it itself, and ends the statement
// once its time is up. Any thread.
#pragma once

#include <cstdint>
#include <functional>

namespace quvo::shell::services {

// True once the statement that runs the call is past its time limit.
using IsPastClock = std::function<bool()>;

// Asks `is_past` every few thousand ticks of a call's work, which keeps the cost of asking small.
class CallClock {
 public:
  explicit CallClock(const IsPastClock& is_past) : is_past_(is_past) {}

  bool tick() { return (++ticks_ & kTicksPerLook) == 0 && is_past_(); }

 private:
  static constexpr std::uint32_t kTicksPerLook = (1u << 14) - 1;
  const IsPastClock& is_past_;
  std::uint32_t ticks_ = 0;
};

// What a call past its clock fails with; the statement reports the time limit in its own words.
inline constexpr const char* kPastClock = "the statement ran past its time limit";

}  // namespace quvo::shell::services

// Rounding of native values: halves go away from zero, and a double becomes an integer by
// truncation toward zero, saturating at the integer's range. Any thread.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace quvo::app {

// NaN gives 0; values beyond the range give its nearest end.
template <std::integral Int>
Int saturating_cast(double value) {
  if (std::isnan(value)) return 0;
  // Each end converts to a double at or just beyond it, so whatever passes both tests fits.
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::numeric_limits<Int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  return static_cast<Int>(value);
}

// The nearest whole number, halves away from zero, as an integer.
template <std::integral Int>
Int rounded_integer(double value) {
  return saturating_cast<Int>(std::round(value));
}

// `value` to `decimals` places: scaled by 10^decimals, rounded halves away from zero, scaled back.
double round_to_decimals(double value, int decimals);

}  // namespace quvo::app

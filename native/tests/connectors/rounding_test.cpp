// Halves away from zero, truncation toward zero, saturation at the integer's range.
#include "src/app/connectors/rounding.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace quvo::app {
namespace {

// Pins two ways to narrow a double: rounding to the nearest value with halves going away from
// zero, and casting, which drops the fraction and clamps to the target type's range.
TEST(Rounding, GoesHalfAwayFromZero) {
  EXPECT_EQ(rounded_integer<std::int64_t>(72.5), 73);
  EXPECT_EQ(rounded_integer<std::int64_t>(-72.5), -73);
  EXPECT_EQ(rounded_integer<std::int64_t>(72.49), 72);
  EXPECT_DOUBLE_EQ(round_to_decimals(3.456, 2), 3.46);
  // Scaled by ten this is 724.6, which rounds to 725 and gives 72.5.
  EXPECT_DOUBLE_EQ(round_to_decimals(72.46, 1), 72.5);
  EXPECT_DOUBLE_EQ(round_to_decimals(7.3333, 1), 7.3);
  EXPECT_DOUBLE_EQ(round_to_decimals(351.5, 0), 352.0);
  // 0.25 is exact in binary, so this is a true half; rounding half to even would give 0.2.
  EXPECT_DOUBLE_EQ(round_to_decimals(0.25, 1), 0.3);
}

TEST(Rounding, CastsTruncateAndSaturate) {
  EXPECT_EQ(saturating_cast<std::uint64_t>(9999.86), 9999u);
  EXPECT_EQ(saturating_cast<std::int64_t>(-1.9), -1);
  EXPECT_EQ(saturating_cast<std::uint64_t>(-5.0), 0u);
  EXPECT_EQ(saturating_cast<std::uint32_t>(1e12), std::numeric_limits<std::uint32_t>::max());
  // Converting an out-of-range double directly is undefined in C++, so the range has to be tested
  // before the cast.
  EXPECT_EQ(saturating_cast<std::int64_t>(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(saturating_cast<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(saturating_cast<std::uint64_t>(std::numeric_limits<double>::infinity()),
            std::numeric_limits<std::uint64_t>::max());
  // NaN compares false with both limits, so clamping alone would not catch it.
  EXPECT_EQ(saturating_cast<std::uint32_t>(std::numeric_limits<double>::quiet_NaN()), 0u);
  EXPECT_EQ(saturating_cast<std::uint32_t>(4294967295.0), 4294967295u);
}

}  // namespace
}  // namespace quvo::app

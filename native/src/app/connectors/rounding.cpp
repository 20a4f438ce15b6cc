// Scaling by a power of ten and rounding with std::round, which takes halves away from zero.
#include "src/app/connectors/rounding.hpp"

namespace quvo::app {

double round_to_decimals(double value, int decimals) {
  double scale = 1.0;
  for (int i = 0; i < decimals; ++i) scale *= 10.0;
  return std::round(value * scale) / scale;
}

}  // namespace quvo::app

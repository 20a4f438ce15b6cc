// Clamping to [-1, 1] and scaling by 32767; NaN becomes silence. Bytes are written low first.
#include "src/stt/linear16.hpp"

#include <algorithm>
#include <cmath>

namespace quvo::stt {

std::vector<std::uint8_t> to_linear16(std::span<const float> samples) {
  std::vector<std::uint8_t> bytes(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float x = samples[i];
    const auto value = std::isnan(x)
                           ? std::int16_t{0}
                           : static_cast<std::int16_t>(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[2 * i] = static_cast<std::uint8_t>(bits & 0xff);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(bits >> 8);
  }
  return bytes;
}

}  // namespace quvo::stt

// Captured float samples as the recognizer's 16-bit little-endian PCM.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quvo::stt {

// Two bytes per sample, in input order: clamped to [-1, 1], scaled by 32767 in single precision
// and truncated toward zero, so -32768 never occurs; NaN becomes 0.
std::vector<std::uint8_t> to_linear16(std::span<const float> samples);

}  // namespace quvo::stt

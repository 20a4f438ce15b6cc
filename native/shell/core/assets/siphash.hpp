// SipHash-1-3 with its 128-bit output: the keyed hash of the asset table's perfect-hash rule.
#pragma once

#include <cstdint>
#include <string_view>

namespace quvo::shell::core {

// The two 64-bit halves of the digest; the reference byte output is low then high, each
// little-endian.
struct Hash128 {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  bool operator==(const Hash128&) const = default;
};

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view message);

}  // namespace quvo::shell::core

// SipHash-1-3, 128-bit form: one compression round per 8-byte word, three finalisation rounds per
// half.
#include "shell/core/assets/siphash.hpp"

#include <cstddef>

namespace quvo::shell::core {
namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int bits) {
  return (x << bits) | (x >> (64 - bits));
}

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
  }

  void compress(std::uint64_t word) {
    v3 ^= word;
    round();
    v0 ^= word;
  }

  std::uint64_t finish_half() {
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

std::uint64_t load_le(const unsigned char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
  return word;
}

}  // namespace

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view message) {
  // The 128-bit form differs from the 64-bit one only by the 0xee marks and the second half.
  SipState state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL ^ 0xee,
                 k0 ^ 0x6c7967656e657261ULL, k1 ^ 0x7465646279746573ULL};
  const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
  const std::size_t size = message.size();
  const std::size_t whole = size - size % 8;
  for (std::size_t at = 0; at < whole; at += 8) state.compress(load_le(bytes + at, 8));
  state.compress((std::uint64_t{size & 0xff} << 56) | load_le(bytes + whole, size - whole));

  state.v2 ^= 0xee;
  Hash128 digest;
  digest.low = state.finish_half();
  state.v1 ^= 0xdd;
  digest.high = state.finish_half();
  return digest;
}

}  // namespace quvo::shell::core

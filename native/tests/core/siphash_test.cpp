// SipHash-1-3-128 against known answers computed by OpenSSL (see siphash_vectors.py).
#include "shell/core/assets/siphash.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace quvo::shell::core {
namespace {

// Reads known answers line by line from a text file and compares siphash13_128 with each. from_hex
// turns pairs of digits into bytes, so 0aff becomes 0x0a and 0xff, and a lone dash stands for the
// empty message, which a field separated by spaces couldn't show.
std::string from_hex(const std::string& hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

TEST(SipHash13, MatchesEveryKnownAnswer) {
  std::ifstream vectors(QUVO_SIPHASH_VECTORS);
  ASSERT_TRUE(vectors) << QUVO_SIPHASH_VECTORS;
  int checked = 0;
  for (std::string line; std::getline(vectors, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string k0, k1, message, low, high;
    fields >> k0 >> k1 >> message >> low >> high;
    const Hash128 digest = siphash13_128(std::stoull(k0, nullptr, 16), std::stoull(k1, nullptr, 16),
                                         from_hex(message));
    EXPECT_EQ(digest, (Hash128{std::stoull(low, nullptr, 16), std::stoull(high, nullptr, 16)}))
        << line;
    ++checked;
  }
  // A file holding only comments would pass the loop without checking anything, so at least 21
  // vectors are required.
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace quvo::shell::core

// Builds the perfect hash of the asset table: a key and displacement pairs that give every path a
// slot of its own under the lookup rule of shell/core/assets/asset_table.hpp.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

struct PerfectHash {
  std::uint64_t key = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;  // (d1, d2); keys / 5 rounded up
  std::vector<std::uint32_t> slots;                            // slots[i] is where keys[i] stands
};

// Deterministic: the same keys always give the same table. Fails on a repeated key.
runtime::Result<PerfectHash> build_perfect_hash(const std::vector<std::string>& keys);

}  // namespace quvo::tools

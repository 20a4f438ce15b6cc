// The CHD construction: keys are grouped into buckets of about five by g, and the fullest buckets
// are placed first, each with the first displacement pair that lands all its keys on free slots.
#include "tools/asset_pack/perfect_hash.hpp"

#include "shell/core/assets/asset_table.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>

namespace quvo::tools {
namespace {

namespace core = shell::core;

constexpr int kKeyAttempts = 64;
constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

// SplitMix64: a fixed sequence of candidate keys, so that builds are reproducible.
class KeySequence {
 public:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_ = 0x51a7e5eedULL;
};

std::optional<PerfectHash> try_key(const std::vector<std::string>& keys, std::uint64_t key) {
  const auto count = static_cast<std::uint32_t>(keys.size());
  const std::uint32_t bucket_count = (count + 4) / 5;
  std::vector<core::PathHash> hashes;
  hashes.reserve(count);
  std::vector<std::vector<std::uint32_t>> buckets(bucket_count);
  for (std::uint32_t i = 0; i < count; ++i) {
    hashes.push_back(core::hash_path(key, keys[i]));
    buckets[hashes.back().g % bucket_count].push_back(i);
  }
  std::vector<std::uint32_t> order(bucket_count);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&buckets](std::uint32_t a, std::uint32_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  PerfectHash table{key, std::vector<std::pair<std::uint32_t, std::uint32_t>>(bucket_count),
                    std::vector<std::uint32_t>(count)};
  std::vector<std::uint32_t> owner(count, kFree);
  // Slots tentatively taken by the pair being tried carry that try's number.
  std::vector<std::uint64_t> tried(count, 0);
  std::uint64_t attempt = 0;
  std::vector<std::uint32_t> placed;
  for (const std::uint32_t bucket : order) {
    const auto& members = buckets[bucket];
    if (members.empty()) break;  // sorted: the rest are empty too, and keep the pair (0, 0)
    bool found = false;
    for (std::uint32_t d1 = 0; d1 < count && !found; ++d1) {
      for (std::uint32_t d2 = 0; d2 < count && !found; ++d2) {
        ++attempt;
        placed.clear();
        for (const std::uint32_t member : members) {
          const std::uint32_t slot = core::displace(hashes[member], d1, d2) % count;
          if (owner[slot] != kFree || tried[slot] == attempt) break;
          tried[slot] = attempt;
          placed.push_back(slot);
        }
        if (placed.size() != members.size()) continue;
        for (std::size_t m = 0; m < members.size(); ++m) {
          owner[placed[m]] = members[m];
          table.slots[members[m]] = placed[m];
        }
        table.pairs[bucket] = {d1, d2};
        found = true;
      }
    }
    if (!found) return std::nullopt;
  }
  return table;
}

}  // namespace

runtime::Result<PerfectHash> build_perfect_hash(const std::vector<std::string>& keys) {
  if (keys.size() >= kFree) return runtime::fail("too many keys for a perfect hash");
  if (std::set<std::string_view>(keys.begin(), keys.end()).size() != keys.size()) {
    return runtime::fail("a key is repeated");
  }
  KeySequence candidates;
  for (int i = 0; i < kKeyAttempts; ++i) {
    if (auto table = try_key(keys, candidates.next())) return std::move(*table);
  }
  return runtime::fail("no perfect hash found for these keys");
}

}  // namespace quvo::tools

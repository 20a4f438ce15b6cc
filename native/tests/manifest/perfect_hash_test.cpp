// The perfect-hash builder: every key alone in its slot under the lookup rule, for many table
// sizes.
#include "tools/asset_pack/perfect_hash.hpp"

#include "shell/core/assets/asset_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quvo::tools {
namespace {

std::vector<std::string> asset_like_keys(std::size_t count) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i)
    keys.push_back("/assets/module-" + std::to_string(i) + ".js");
  return keys;
}

class PerfectHashSize : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PerfectHashSize, PutsEveryKeyInItsOwnSlotByTheLookupRule) {
  const auto keys = asset_like_keys(GetParam());
  auto table = build_perfect_hash(keys);
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table->pairs.size(), (keys.size() + 4) / 5);
  std::set<std::uint32_t> used;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto hash = shell::core::hash_path(table->key, keys[i]);
    const auto [d1, d2] = table->pairs[hash.g % table->pairs.size()];
    const std::uint32_t slot = shell::core::displace(hash, d1, d2) % keys.size();
    EXPECT_EQ(slot, table->slots[i]) << keys[i];
    used.insert(slot);
  }
  EXPECT_EQ(used.size(), keys.size());
}

INSTANTIATE_TEST_SUITE_P(PerfectHash, PerfectHashSize,
                         ::testing::Values(1, 2, 5, 6, 11, 64, 97, 1000, 5000));

TEST(PerfectHash, IsReproducible) {
  const auto keys = asset_like_keys(200);
  auto first = build_perfect_hash(keys);
  auto second = build_perfect_hash(keys);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->key, second->key);
  EXPECT_EQ(first->pairs, second->pairs);
  EXPECT_EQ(first->slots, second->slots);
}

TEST(PerfectHash, EmptyAndRepeatedKeys) {
  auto empty = build_perfect_hash({});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->pairs.empty());
  EXPECT_FALSE(build_perfect_hash({"/a", "/b", "/a"}));
}

}  // namespace
}  // namespace quvo::tools

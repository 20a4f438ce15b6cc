// The asset table over a pack made by the real tool: lookups, stored bytes, hashes, corrupt packs.
#include "shell/core/assets/asset_table.hpp"

#include "tests/core/asset_fixture.hpp"

#include <gtest/gtest.h>
#include <sodium.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace quvo::shell::core {
namespace {

using test::fixture_dir;
using test::fixture_file;
using test::fixture_pack;
using test::fixture_table;
using test::raw_entries;
using test::raw_entry;
using test::RawEntry;
using test::read_u32;
using test::write_u32;

// Builds asset tables from the fixture pack, whole or damaged on purpose, and checks lookups and
// script hashes against the files of the fixture folder. Those files, turned into keys by
// fixture_keys, are the reference for what the table must hold; raw_entries reads the pack's
// records directly, so a test can find the bytes to compare or overwrite. Tests that damage
// something first copy the pack into a vector of their own and load it through
// AssetTable::from_blob. Structural damage has to fail there, while a bad stream or plain length
// passes loading and fails at get.
std::vector<std::string> fixture_keys() {
  std::vector<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(fixture_dir())) {
    if (entry.is_regular_file()) {
      keys.push_back("/" + entry.path().lexically_relative(fixture_dir()).generic_string());
    }
  }
  return keys;
}

// Gives the hash in the quoted form a content security policy uses. The 32-byte digest becomes 44
// base64 characters, padding included; the buffer has one more for the closing NUL, which the
// conversion to std::string relies on.
std::string script_hash_of(const std::string& plain) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
  char base64[sodium_base64_ENCODED_LEN(sizeof digest, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(base64, sizeof base64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(base64) + "'";
}

TEST(AssetTable, PathHashSplitsTheDigestAndDisplacesModulo2To32) {
  // SipHash-1-3-128 of "/index.html" under k0 = 0, k1 = 0x0123456789abcdef
  // (fixtures/siphash13_128.txt): low 0x1f0beca239ce646f, high 0x50d1a7d8ddc964b6.
  const PathHash hash = hash_path(0x0123456789abcdefULL, "/index.html");
  // The low word gives g from its upper half and f1 from its lower half; f2 is the lower half of
  // the high word.
  EXPECT_EQ(hash.g, 0x1f0beca2u);
  EXPECT_EQ(hash.f1, 0x39ce646fu);
  EXPECT_EQ(hash.f2, 0xddc964b6u);
  // The first number given multiplies f1, the second is added along with f2: 1 + 0x80000000 * 2 +
  // 0xffffffff = 0x200000000, which wraps to 0 in 32 bits. The next line stays small, 6 + 15 + 4 =
  // 25.
  EXPECT_EQ(displace(PathHash{0, 0x80000000u, 0xffffffffu}, 2, 1), 0u);
  EXPECT_EQ(displace(PathHash{0, 3, 4}, 5, 6), 6u + 3u * 5u + 4u);
}

TEST(AssetTable, EveryFileOfTheFolderIsFoundUnderItsOwnKeyWithItsExactBytes) {
  const AssetTable table = fixture_table();
  const std::vector<std::string> keys = fixture_keys();
  ASSERT_GE(keys.size(), 11u) << "the fixture should need several displacement pairs";
  for (const std::string& key : keys) {
    auto found = table.get(key);
    ASSERT_TRUE(found) << found.error();
    // The result has two layers: the outer one holds an error on failure, the inner one is empty
    // when the path has no entry. A hit needs both.
    ASSERT_TRUE(found->has_value()) << key;
    EXPECT_EQ(**found, fixture_file(key.substr(1))) << key;
  }
  // Lookups of known keys can't reveal an extra entry, so the table's whole list of paths is
  // compared too.
  const auto paths = table.paths();
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()),
            std::set<std::string>(keys.begin(), keys.end()));
}

TEST(AssetTable, PathsDifferingInCaseOrFormAreMissing) {
  const AssetTable table = fixture_table();
  for (const char* path : {"/INDEX.HTML", "/Index.html", "index.html", "/about", "/assets/x.js",
                           "/assets/app-ab12cd.js", "", "/"}) {
    auto found = table.get(path);
    ASSERT_TRUE(found) << found.error();
    EXPECT_FALSE(found->has_value()) << path;
  }
}

TEST(AssetTable, EveryScriptHasTheHashOfItsPlainBytes) {
  const AssetTable table = fixture_table();
  // A multiset, because identical scripts give equal hashes and each file must still be counted.
  std::multiset<std::string> expected;
  for (const std::string& key : fixture_keys()) {
    if (key.ends_with(".js")) expected.insert(script_hash_of(fixture_file(key.substr(1))));
  }
  std::multiset<std::string> actual;
  for (const CspHash& hash : table.script_hashes()) {
    EXPECT_EQ(hash.kind, CspHashKind::Script);
    // 8 characters for the opening quote and sha256-, 44 of base64, 1 closing quote: 53.
    EXPECT_EQ(hash.text.size(), 53u);
    actual.emplace(hash.text);
  }
  EXPECT_EQ(actual, expected);
  // Computed apart from both: openssl dgst -sha256 -binary app-Ab12Cd.js | base64
  EXPECT_EQ(actual.count("'sha256-v70MJIH5nH5OKhH25+yTIkp3ztJkB1nPhJYSyzM/S4c='"), 1u);
  EXPECT_EQ(actual.count(script_hash_of(fixture_file("assets/stub-a-C6SMVB.js"))), 2u);
  EXPECT_TRUE(table.page_hashes().empty());
}

TEST(AssetTable, ByteIdenticalFilesShareOneStoredStream) {
  const auto entries = raw_entries(fixture_pack());
  const RawEntry a = raw_entry(entries, "/assets/stub-a-C6SMVB.js");
  const RawEntry b = raw_entry(entries, "/assets/stub-b-C6SMVB.js");
  EXPECT_EQ(a.data_offset, b.data_offset);
  EXPECT_EQ(a.data_length, b.data_length);
  std::set<std::uint32_t> offsets;
  for (const RawEntry& entry : entries) offsets.insert(entry.data_offset);
  EXPECT_EQ(offsets.size(), entries.size() - 1) << "only the two stubs share their bytes";
}

TEST(AssetTable, EveryStreamDeclaresTheTwentyTwoBitWindow) {
  const auto pack = fixture_pack();
  // 0x0b is 1011 in binary: the lowest bit is set and the three above it are 101, so the window is
  // 17 + 5 = 22 bits.
  for (const RawEntry& entry : raw_entries(pack)) {
    // Brotli's stream header: a set first bit, then 3 bits of (window - 17), read from the low end.
    EXPECT_EQ(pack[entry.data_offset] & 0x0f, 0x0b) << entry.path;
  }
}

TEST(AssetTable, ACorruptStreamIsAFailureNotAMiss) {
  std::vector<unsigned char> pack(fixture_pack().begin(), fixture_pack().end());
  const RawEntry entry = raw_entry(raw_entries(pack), "/index.html");
  // The record itself stays intact, so loading succeeds and the damage shows only when get decodes
  // the stream.
  std::fill_n(pack.begin() + entry.data_offset, entry.data_length, 0xff);
  auto table = AssetTable::from_blob(pack);
  ASSERT_TRUE(table) << table.error();
  const auto found = table->get("/index.html");
  ASSERT_FALSE(found);
  EXPECT_EQ(found.error(), "asset /index.html is corrupt");
  EXPECT_TRUE(table->get("/about.html")) << "other entries stay readable";
}

TEST(AssetTable, AStreamShorterThanItsRecordedSizeIsCorrupt) {
  std::vector<unsigned char> pack(fixture_pack().begin(), fixture_pack().end());
  const RawEntry entry = raw_entry(raw_entries(pack), "/about.html");
  // The recorded plain size grows by one while the stream stays valid, so decoding ends cleanly
  // one byte short. Only a comparison with the recorded size can notice that.
  write_u32(pack, entry.record_at + 16, read_u32(pack, entry.record_at + 16) + 1);
  auto table = AssetTable::from_blob(pack);
  ASSERT_TRUE(table) << table.error();
  EXPECT_FALSE(table->get("/about.html"));
}

// Run in a child whose address space has little to spare beyond what it already uses.
int look_up_with_little_memory(const AssetTable& table, std::string_view path) {
  // The first number in statm is the process's whole virtual size in pages, the quantity RLIMIT_AS
  // caps.
  long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm || std::fscanf(statm, "%ld", &pages) != 1) return 2;
  std::fclose(statm);
  // 512 MiB is far less than the 0xffffffff bytes, almost 4 GiB, that the test's record claims, so
  // a buffer of that size can't be had.
  const rlim_t spare = rlim_t{512} << 20;
  const rlimit limit{
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + spare,
      RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) return 3;
  try {
    const auto found = table.get(path);
    // The value becomes the child's exit code: 0 for the expected error, 1 for any other result, 2
    // and 3 when the memory limit could not be worked out or set.
    return !found && found.error() == "asset " + std::string(path) + " is corrupt" ? 0 : 1;
  } catch (...) {
    return 4;  // the claimed size was taken on trust and could not be had
  }
}

// Up to 4 GiB may be claimed; a buffer of the claimed size, taken before decoding, is memory a
// corrupt record could make every lookup of it ask for.
TEST(AssetTableDeathTest, AClaimedPlainLengthIsNotTakenOnTrust) {
  // In this style the child runs the test binary afresh and builds its own pack and table, so it
  // doesn't inherit a fork of a process with threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::vector<unsigned char> pack(fixture_pack().begin(), fixture_pack().end());
  const RawEntry entry = raw_entry(raw_entries(pack), "/index.html");
  write_u32(pack, entry.record_at + 16, 0xffffffffu);
  auto table = AssetTable::from_blob(pack);
  ASSERT_TRUE(table) << table.error();
  // The limit is set inside the child only, so later tests keep their memory. _Exit ends it at
  // once, without static destructors or exit handlers running under that limit.
  EXPECT_EXIT(std::_Exit(look_up_with_little_memory(*table, "/index.html")),
              testing::ExitedWithCode(0), "");
}

struct PackDamage {
  const char* name;
  std::function<void(std::vector<unsigned char>&)> damage;
};

// googletest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const PackDamage& d, std::ostream* out) {
  *out << d.name;
}

class DamagedPack : public ::testing::TestWithParam<PackDamage> {};

TEST_P(DamagedPack, IsRefused) {
  // Each case damages a fresh copy, so no damage carries over to the next.
  std::vector<unsigned char> pack(fixture_pack().begin(), fixture_pack().end());
  GetParam().damage(pack);
  EXPECT_FALSE(AssetTable::from_blob(pack));
}

// Entries follow a 32-byte header and 8 bytes for each pair, whose count is at byte 20: with 3
// pairs they start at 56. Call it before changing that count. The count is widened before
// multiplying, so the product can't wrap in 32 bits.
std::size_t first_entry_at(const std::vector<unsigned char>& pack) {
  return 32 + std::size_t{read_u32(pack, 20)} * 8;
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    AssetTable, DamagedPack,
    ::testing::Values(
        PackDamage{"Empty", [](auto& p) { p.clear(); }},
        PackDamage{"ShorterThanHeader", [](auto& p) { p.resize(31); }},
        PackDamage{"WrongMagic", [](auto& p) { p[0] = 'X'; }},
        PackDamage{"UnknownVersion", [](auto& p) { write_u32(p, 28, 2); }},
        PackDamage{"EntryCountWithoutItsPairs",
                   [](auto& p) { write_u32(p, 16, read_u32(p, 16) + 5); }},
        PackDamage{"NoPairsForEntries", [](auto& p) { write_u32(p, 20, 0); }},
        PackDamage{"HugeEntryCount",
                   [](auto& p) {
                     // The counts agree at five entries to a pair, 0x33333330 * 5 = 0xfffffff0, so
                     // a check of that ratio alone would let them through. The entries would need
                     // about 80 GiB, yet their size wraps to 0xfffffec0 in 32 bits.
                     write_u32(p, 16, 0xfffffff0u);
                     write_u32(p, 20, 0x33333330u);
                   }},
        PackDamage{"DataPastTheEnd",
                   [](auto& p) { write_u32(p, first_entry_at(p) + 8, p.size() - 2); }},
        PackDamage{"PathPastTheEnd",
                   [](auto& p) { write_u32(p, first_entry_at(p) + 4, 0xffffffffu); }},
        PackDamage{"ScriptHashPastTheEnd",
                   [](auto& p) {
                     // The hash records start after the 20-byte entries: with 3 pairs and 11
                     // entries that is 56 + 220 = 276, and the write lands at 284.
                     const std::size_t hashes_at = first_entry_at(p) + read_u32(p, 16) * 20;
                     write_u32(p, hashes_at + 8, p.size());
                   }},
        PackDamage{"UnknownHashKind",
                   [](auto& p) { write_u32(p, first_entry_at(p) + read_u32(p, 16) * 20, 7); }},
        PackDamage{"CutShort", [](auto& p) { p.resize(p.size() - 3); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvo::shell::core

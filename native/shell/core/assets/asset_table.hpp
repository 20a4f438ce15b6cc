// The embedded front end: a read-only perfect-hash table from path to brotli-compressed file, read
// in place from the pack the build links into the program. Immutable; any thread.
//
// Pack layout. Integers are little-endian; offsets count from the start of the pack.
//
//   header, 32 bytes
//     [0, 8)    magic "QUVOPACK"
//     [8, 16)   u64 hash key of the perfect hash
//     [16, 20)  u32 entry count n
//     [20, 24)  u32 displacement pair count d, which is n / 5 rounded up
//     [24, 28)  u32 script hash count s
//     [28, 32)  u32 format version, 1
//   d displacement pairs, 8 bytes each: u32 d1, u32 d2
//   n entries in slot order, 20 bytes each: u32 path offset, u32 path length, u32 data offset,
//     u32 data length, u32 plain length (the file's size before compression)
//   s script hashes, 12 bytes each: u32 kind (0 script, 1 style), u32 text offset, u32 text length
//   the bytes the records point into: paths, hash texts and one complete brotli stream per file;
//   byte-identical files point to the same stream.
//
// Lookup: h = SipHash-1-3-128(k0 = 0, k1 = key, path); g = h.low >> 32, f1 = (u32) h.low,
// f2 = (u32) h.high; (d1, d2) = pair[g % d]; slot = (d2 + f1 * d1 + f2 mod 2^32) % n. The entry at
// the slot answers only if its path is the one asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/runtime/result.hpp"

namespace quvo::shell::core {

enum class CspHashKind { Script, Style };

// A content-security-policy source text: "'sha256-" + Base64(SHA-256) + "'".
struct CspHash {
  CspHashKind kind = CspHashKind::Script;
  std::string_view text;
};

// HTML path to the hashes of that page's inline scripts and styles.
using PageHashMap = std::map<std::string, std::vector<CspHash>, std::less<>>;

// The hash of a path under the lookup rule above; the packing tool places entries by the same rule.
struct PathHash {
  std::uint32_t g = 0;
  std::uint32_t f1 = 0;
  std::uint32_t f2 = 0;
};
PathHash hash_path(std::uint64_t key, std::string_view path);
inline std::uint32_t displace(const PathHash& hash, std::uint32_t d1, std::uint32_t d2) {
  return d2 + hash.f1 * d1 + hash.f2;  // unsigned: wraps modulo 2^32
}

inline constexpr std::string_view kAssetPackMagic = "QUVOPACK";
inline constexpr std::uint32_t kAssetPackVersion = 1;
inline constexpr std::size_t kAssetPackHeaderSize = 32;
inline constexpr std::size_t kAssetPackPairSize = 8;
inline constexpr std::size_t kAssetPackEntrySize = 20;
inline constexpr std::size_t kAssetPackHashSize = 12;

class AssetTable {
 public:
  // Checks that every record points inside the pack; the pack must outlive the table.
  static runtime::Result<AssetTable> from_blob(std::span<const unsigned char> blob);

  // The file's plain bytes; nullopt when no entry has this exact path; a failure when its stream
  // does not decompress to the recorded size.
  runtime::Result<std::optional<std::string>> get(std::string_view path) const;

  // The paths of all entries, in slot order.
  std::vector<std::string_view> paths() const;

  const std::vector<CspHash>& script_hashes() const { return script_hashes_; }
  // Inline scripts are never hashed, so the pack carries no page hashes and this map stays empty.
  const PageHashMap& page_hashes() const { return page_hashes_; }

 private:
  struct Entry {
    std::string_view path;
    std::span<const unsigned char> data;
    std::uint32_t plain_size = 0;
  };

  AssetTable() = default;
  Entry entry_at(std::uint32_t slot) const;
  // The entry's plain bytes when its stream decodes to exactly its recorded size.
  static std::optional<std::string> decompress(const Entry& entry);

  std::span<const unsigned char> blob_;
  std::uint64_t key_ = 0;
  std::uint32_t entry_count_ = 0;
  std::uint32_t pair_count_ = 0;
  std::size_t pairs_at_ = 0;
  std::size_t entries_at_ = 0;
  std::vector<CspHash> script_hashes_;
  PageHashMap page_hashes_;
};

}  // namespace quvo::shell::core

// Reading the asset pack in place: bounds are checked once, lookups hash once and compare once.
#include "shell/core/assets/asset_table.hpp"

#include "shell/core/assets/siphash.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace quvo::shell::core {
namespace {

// Opens the asset pack, finds the entry for a path and unpacks its file. from_blob checks the
// header, the tables and the range of each record once, and the later reads in entry_at and get
// rely on that without checking again. A lookup goes from hash to displacement pair to slot,
// compares the stored path and only then decompresses. Paths and hash texts are views into the
// pack, while file contents are fresh copies. Integers are put together byte by byte, so neither
// alignment nor the host's byte order matters.
std::uint32_t read_u32(std::span<const unsigned char> blob, std::size_t at) {
  return std::uint32_t{blob[at]} | std::uint32_t{blob[at + 1]} << 8 |
         std::uint32_t{blob[at + 2]} << 16 | std::uint32_t{blob[at + 3]} << 24;
}

std::uint64_t read_u64(std::span<const unsigned char> blob, std::size_t at) {
  return std::uint64_t{read_u32(blob, at)} | std::uint64_t{read_u32(blob, at + 4)} << 32;
}

// Subtracting instead of adding offset and length leaves no sum that could wrap, and the first
// test keeps the subtraction from going below zero. In a pack of 100 bytes, offset 90 with length
// 10 fits and length 11 does not.
bool fits(std::span<const unsigned char> blob, std::uint64_t offset, std::uint64_t length) {
  return offset <= blob.size() && length <= blob.size() - offset;
}

// The range must have been checked already; the view lives as long as the pack does.
std::string_view text_at(std::span<const unsigned char> blob, std::size_t offset,
                         std::size_t length) {
  return {reinterpret_cast<const char*>(blob.data()) + offset, length};
}

// Room for the first part of a file: its recorded plain size, but no more than its stream is
// likely to give. Files here compress about 4:1; the buffer grows as the stream really yields
// more, so a record whose plain size is damaged costs only what its stream decodes to.
constexpr std::size_t kLikelyRatio = 8;
// The fixed part gives small streams room as well: 1000 compressed bytes start with at most 8000 +
// 65536 = 73536 bytes.
constexpr std::size_t kFirstRoom = 64 * 1024;

// Frees the decoder on every way out of decompress, the early returns included.
struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::string> AssetTable::decompress(const Entry& entry) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  // One byte past the recorded size tells a stream that goes on from one that ends there.
  const std::size_t wanted = entry.plain_size;
  const std::size_t room = wanted + 1;
  std::string plain(std::min(room, entry.data.size() * kLikelyRatio + kFirstRoom), '\0');
  std::size_t produced = 0;
  std::size_t available_in = entry.data.size();
  const std::uint8_t* next_in = entry.data.data();
  while (true) {
    std::size_t available_out = plain.size() - produced;
    // Taken anew on each pass, because the resize below may move the buffer. The input pointer and
    // count carry on from where the decoder stopped.
    auto* next_out = reinterpret_cast<std::uint8_t*>(plain.data()) + produced;
    const auto result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                                      &available_out, &next_out, nullptr);
    produced = plain.size() - available_out;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
    // The whole stream was offered from the first call, so a request for more input means it was
    // cut short.
    if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT || plain.size() == room)
      return std::nullopt;  // a damaged stream, one cut short, or more than the recorded size
    // Doubles up to the cap. With 1000 compressed bytes and a recorded size of 100000, the buffer
    // goes from 73536 to 100001, not to 147072.
    plain.resize(std::min(room, plain.size() * 2));
  }
  // Success alone is not enough: a stream may end too early, fill the one spare byte, or leave
  // input behind it.
  if (produced != wanted || available_in != 0) return std::nullopt;
  plain.resize(wanted);
  return plain;
}

PathHash hash_path(std::uint64_t key, std::string_view path) {
  // The upper half of hash.high goes unused. Another split of the bits would send lookups to other
  // slots than the packing tool chose.
  const Hash128 hash = siphash13_128(0, key, path);
  return {static_cast<std::uint32_t>(hash.low >> 32), static_cast<std::uint32_t>(hash.low),
          static_cast<std::uint32_t>(hash.high)};
}

runtime::Result<AssetTable> AssetTable::from_blob(std::span<const unsigned char> blob) {
  // Comes before any read, since the header fields below are taken from the first 32 bytes
  // unchecked.
  if (blob.size() < kAssetPackHeaderSize)
    return runtime::fail("asset pack: shorter than its header");
  if (std::memcmp(blob.data(), kAssetPackMagic.data(), kAssetPackMagic.size()) != 0) {
    return runtime::fail("asset pack: not an asset pack");
  }
  if (read_u32(blob, 28) != kAssetPackVersion) return runtime::fail("asset pack: unknown version");

  AssetTable table;
  table.blob_ = blob;
  table.key_ = read_u64(blob, 8);
  table.entry_count_ = read_u32(blob, 16);
  table.pair_count_ = read_u32(blob, 20);
  const std::uint32_t hash_count = read_u32(blob, 24);
  // Twelve entries need (12 + 4) / 5 = 3 pairs, and none need 0. The sum is made in 64 bits so
  // that a huge count cannot wrap.
  if (table.pair_count_ != (std::uint64_t{table.entry_count_} + 4) / 5) {
    return runtime::fail("asset pack: displacement count does not fit the entry count");
  }
  table.pairs_at_ = kAssetPackHeaderSize;
  table.entries_at_ = table.pairs_at_ + std::size_t{table.pair_count_} * kAssetPackPairSize;
  const std::uint64_t hashes_at =
      table.entries_at_ + std::uint64_t{table.entry_count_} * kAssetPackEntrySize;
  // The three tables lie back to back, so one check covers them all. With 12 entries the pairs
  // start at 32, the entries at 32 + 24 = 56 and the hashes at 56 + 240 = 296.
  if (!fits(blob, table.pairs_at_, hashes_at - table.pairs_at_ + hash_count * kAssetPackHashSize)) {
    return runtime::fail("asset pack: tables run past its end");
  }

  for (std::uint32_t slot = 0; slot < table.entry_count_; ++slot) {
    const std::size_t at = table.entries_at_ + slot * kAssetPackEntrySize;
    // Checks the path and then the compressed data. The recorded plain size is not judged here;
    // decompress compares it with what the stream yields.
    if (!fits(blob, read_u32(blob, at), read_u32(blob, at + 4)) ||
        !fits(blob, read_u32(blob, at + 8), read_u32(blob, at + 12))) {
      return runtime::fail("asset pack: entry " + std::to_string(slot) + " points past its end");
    }
  }
  // The count has passed the table check by now, so the memory reserved stays in proportion to the
  // pack's real size.
  table.script_hashes_.reserve(hash_count);
  for (std::uint32_t i = 0; i < hash_count; ++i) {
    const std::size_t at = hashes_at + i * kAssetPackHashSize;
    const std::uint32_t kind = read_u32(blob, at);
    const std::uint32_t offset = read_u32(blob, at + 4);
    const std::uint32_t length = read_u32(blob, at + 8);
    // Only 0 and 1 pass, which lets the choice below treat anything but 0 as a style.
    if (kind > 1 || !fits(blob, offset, length)) {
      return runtime::fail("asset pack: script hash " + std::to_string(i) + " is malformed");
    }
    table.script_hashes_.push_back(
        {kind == 0 ? CspHashKind::Script : CspHashKind::Style, text_at(blob, offset, length)});
  }
  return table;
}

// The slot must be below entry_count_; the offsets read here were checked in from_blob.
AssetTable::Entry AssetTable::entry_at(std::uint32_t slot) const {
  const std::size_t at = entries_at_ + std::size_t{slot} * kAssetPackEntrySize;
  return {text_at(blob_, read_u32(blob_, at), read_u32(blob_, at + 4)),
          blob_.subspan(read_u32(blob_, at + 8), read_u32(blob_, at + 12)),
          read_u32(blob_, at + 16)};
}

runtime::Result<std::optional<std::string>> AssetTable::get(std::string_view path) const {
  // An empty table also has no pairs, and both remainders below would divide by zero.
  if (entry_count_ == 0) return std::optional<std::string>{};
  const PathHash hash = hash_path(key_, path);
  // For g = 7 and 3 pairs this is pair 1, at 32 + 8 = 40. If it holds 2 and 3, with f1 = 5 and f2
  // = 4, the sum is 3 + 5 * 2 + 4 = 17, and among 12 entries the slot is 5.
  const std::size_t pair_at = pairs_at_ + std::size_t{hash.g % pair_count_} * kAssetPackPairSize;
  const std::uint32_t slot =
      displace(hash, read_u32(blob_, pair_at), read_u32(blob_, pair_at + 4)) % entry_count_;
  const Entry entry = entry_at(slot);
  // Any path hashes to some slot, even one the pack does not hold, so only this comparison tells a
  // hit from a miss.
  if (entry.path != path) return std::optional<std::string>{};

  auto plain = decompress(entry);
  // A failure rather than nullopt, so that resolve_asset_request stops instead of trying its next
  // name.
  if (!plain) return runtime::fail("asset " + std::string(path) + " is corrupt");
  return std::optional<std::string>{std::move(*plain)};
}

// The views point into the pack, not into the table, and stay valid after the table is gone.
std::vector<std::string_view> AssetTable::paths() const {
  std::vector<std::string_view> paths;
  paths.reserve(entry_count_);
  for (std::uint32_t slot = 0; slot < entry_count_; ++slot) paths.push_back(entry_at(slot).path);
  return paths;
}

}  // namespace quvo::shell::core

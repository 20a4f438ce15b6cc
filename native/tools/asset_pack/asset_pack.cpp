// Compression (window 22, highest quality, in parallel), hashing, de-duplication and the layout.
#include "tools/asset_pack/asset_pack.hpp"

#include "shell/core/assets/asset_table.hpp"
#include "tools/asset_pack/perfect_hash.hpp"

#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace quvo::tools {
namespace {

// Turns a list of files into one binary string: header, displacement pairs, entries and
// script-hash records first, then a data area those records point into by offset and length.
// pack_assets checks the input, gets a slot for each path from build_perfect_hash, groups the
// files by SHA-256 digest, lets compress_all make one stream per distinct content, and then fills
// the tables while it appends the data.
constexpr int kBrotliWindowBits = 22;

using Digest = std::array<unsigned char, crypto_hash_sha256_BYTES>;

Digest sha256(const std::string& bytes) {
  Digest digest;
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size());
  return digest;
}

// Gives the quoted form a Content-Security-Policy takes as a script source. The digest must be of
// the plain bytes, since a browser hashes the script after decompression.
std::string script_hash_text(const Digest& digest) {
  char base64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(base64, sizeof base64, digest.data(), digest.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(base64) + "'";
}

// The streaming encoder, because the one-shot call writes an empty file as a 16-bit-window stream.
runtime::Result<std::string> brotli(const std::string& plain) {
  const std::unique_ptr<BrotliEncoderState, decltype(&BrotliEncoderDestroyInstance)> encoder(
      BrotliEncoderCreateInstance(nullptr, nullptr, nullptr), &BrotliEncoderDestroyInstance);
  // The encoder accepts parameters only before its first compress call, so both are set here.
  if (!encoder ||
      !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY, BROTLI_MAX_QUALITY) ||
      !BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_LGWIN, kBrotliWindowBits)) {
    return runtime::fail("brotli could not start");
  }
  std::string compressed;
  std::size_t available_in = plain.size();
  const auto* next_in = reinterpret_cast<const std::uint8_t*>(plain.data());
  std::uint8_t chunk[1 << 16];
  // All input is offered at once with FINISH, and each round drains up to 64 KiB of output. An
  // empty file still enters the loop, because the encoder is not finished until it has written the
  // end of the stream.
  while (!BrotliEncoderIsFinished(encoder.get())) {
    std::size_t available_out = sizeof chunk;
    std::uint8_t* next_out = chunk;
    if (!BrotliEncoderCompressStream(encoder.get(), BROTLI_OPERATION_FINISH, &available_in,
                                     &next_in, &available_out, &next_out, nullptr)) {
      return runtime::fail("brotli could not compress a file");
    }
    // The encoder has advanced next_out, so the difference is what this round produced.
    compressed.append(reinterpret_cast<const char*>(chunk), next_out - chunk);
  }
  return compressed;
}

// The cache key names the settings too, so a change of them compresses everything again.
std::string stream_key(const Digest& digest) {
  // Two hex digits per byte and the closing NUL: 65 characters for a 32-byte digest.
  char hex[crypto_hash_sha256_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest.data(), digest.size());
  return std::string(hex) + "-q" + std::to_string(BROTLI_MAX_QUALITY) + "-w" +
         std::to_string(kBrotliWindowBits);
}

// plain points into the caller's file list and owns nothing, so that list must stay unchanged
// until compression is done.
struct Content {
  Digest digest;
  const std::string* plain;
};

// Quality 11 is slow on the large modules; each distinct content is compressed once, in parallel,
// the largest first so that the longest job does not start last.
std::vector<runtime::Result<std::string>> compress_all(const std::vector<Content>& contents,
                                                       StreamCache* cache) {
  // Sized up front so that the workers write to different elements without a lock and nothing
  // reallocates under them.
  std::vector<runtime::Result<std::string>> compressed(contents.size(),
                                                       runtime::fail("not compressed"));
  std::vector<std::size_t> order(contents.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indexes are sorted, not the contents, so compressed[i] still belongs to contents[i], which
  // content_of relies on.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return contents[a].plain->size() > contents[b].plain->size();
  });
  const auto compress = [&](const Content& content) {
    if (!cache) return brotli(*content.plain);
    return cache->get_or_make(stream_key(content.digest), [&] { return brotli(*content.plain); });
  };
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic increment hands each position to exactly one worker; a worker stops when its
    // number is past the end.
    for (std::size_t i = next++; i < order.size(); i = next++)
      compressed[order[i]] = compress(contents[order[i]]);
  };
  // hardware_concurrency may answer 0, hence the floor of one; there are never more workers than
  // contents.
  const std::size_t workers =
      std::min<std::size_t>(contents.size(), std::max(1u, std::thread::hardware_concurrency()));
  {
    std::vector<std::jthread> threads;
    // Counting starts at 1 because the calling thread works as well: with four workers, three
    // threads are started.
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
  }  // joined: every result is written before it is handed out
  return compressed;
}

// Little-endian: 0x01020304 is stored as 04 03 02 01. It overwrites bytes that must already exist
// in out, and drops whatever lies above 32 bits.
void put_u32(std::string& out, std::size_t at, std::uint64_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

void put_u64(std::string& out, std::size_t at, std::uint64_t value) {
  put_u32(out, at, value & 0xffffffffULL);
  put_u32(out, at + 4, value >> 32);
}

// The offset counts from the start of the pack, not from the start of the data area.
struct Stored {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// Appends bytes to the data area and answers where they stand.
Stored append(std::string& out, const std::string& bytes) {
  Stored stored{out.size(), bytes.size()};
  out += bytes;
  return stored;
}

}  // namespace

runtime::Result<std::string> pack_assets(const std::vector<AssetFile>& files, StreamCache* cache) {
  // sodium_init answers 1 when the library is already running, so only a negative value is a
  // failure.
  if (sodium_init() < 0) return runtime::fail("libsodium could not start");
  std::vector<std::string> paths;
  for (const AssetFile& file : files) {
    if (!file.path.starts_with('/')) {
      return runtime::fail("asset path without a leading /: " + file.path);
    }
    // The entry keeps the plain size in 32 bits.
    if (file.bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
      return runtime::fail("asset larger than 4 GiB: " + file.path);
    }
    paths.push_back(file.path);
  }
  // Done before the slow compression, so a repeated path fails early.
  auto hash = build_perfect_hash(paths);
  if (!hash) return hash.failure();

  // content_of[i]: which distinct content file i has.
  std::map<Digest, std::size_t> content_by_digest;
  std::vector<std::size_t> content_of;
  std::vector<Content> contents;
  std::vector<std::string> script_hashes;
  for (const AssetFile& file : files) {
    const Digest digest = sha256(file.bytes);
    // contents.size() is the index this content would get if it is new; for a known digest emplace
    // keeps the earlier index. Files with contents A, B, A give content_of 0, 1, 0.
    const auto [known, added] = content_by_digest.emplace(digest, contents.size());
    if (added) contents.push_back({digest, &file.bytes});
    content_of.push_back(known->second);
    if (file.path.ends_with(".js")) script_hashes.push_back(script_hash_text(digest));
  }
  const auto compressed = compress_all(contents, cache);
  for (const auto& stream : compressed) {
    if (!stream) return stream.failure();
  }

  namespace core = shell::core;
  const std::size_t count = files.size();
  const std::size_t pairs_at = core::kAssetPackHeaderSize;
  const std::size_t entries_at = pairs_at + hash->pairs.size() * core::kAssetPackPairSize;
  const std::size_t hashes_at = entries_at + count * core::kAssetPackEntrySize;
  // The tables get their full, zeroed size before anything is appended, so the data area begins
  // right behind them and the put calls land inside the string.
  std::string out(hashes_at + script_hashes.size() * core::kAssetPackHashSize, '\0');
  out.replace(0, core::kAssetPackMagic.size(), core::kAssetPackMagic);
  put_u64(out, 8, hash->key);
  put_u32(out, 16, count);
  put_u32(out, 20, hash->pairs.size());
  put_u32(out, 24, script_hashes.size());
  put_u32(out, 28, core::kAssetPackVersion);
  for (std::size_t i = 0; i < hash->pairs.size(); ++i) {
    const std::size_t at = pairs_at + i * core::kAssetPackPairSize;
    put_u32(out, at, hash->pairs[i].first);
    put_u32(out, at + 4, hash->pairs[i].second);
  }
  for (std::size_t i = 0; i < script_hashes.size(); ++i) {
    const std::size_t at = hashes_at + i * core::kAssetPackHashSize;
    // Appending may move the string's buffer, which is why positions are kept as offsets and not
    // as pointers.
    const Stored text = append(out, script_hashes[i]);
    put_u32(out, at, 0);  // kind: script
    put_u32(out, at + 4, text.offset);
    put_u32(out, at + 8, text.length);
  }
  std::vector<Stored> streams;
  for (const auto& stream : compressed) streams.push_back(append(out, *stream));
  for (std::size_t i = 0; i < count; ++i) {
    // An entry stands at its hash slot, not in input order: with slots[0] == 2, the first file
    // fills the third entry.
    const std::size_t at = entries_at + std::size_t{hash->slots[i]} * core::kAssetPackEntrySize;
    const Stored path = append(out, files[i].path);
    const Stored& data = streams[content_of[i]];
    put_u32(out, at, path.offset);
    put_u32(out, at + 4, path.length);
    put_u32(out, at + 8, data.offset);
    put_u32(out, at + 12, data.length);
    put_u32(out, at + 16, files[i].bytes.size());
  }
  // Offsets were already cut to 32 bits while writing. None of them exceeds the final size, so
  // this one check at the end rejects any pack in which a cut could have mattered.
  if (out.size() > std::numeric_limits<std::uint32_t>::max()) {
    return runtime::fail("the assets do not fit a pack of 4 GiB");
  }
  return out;
}

}  // namespace quvo::tools

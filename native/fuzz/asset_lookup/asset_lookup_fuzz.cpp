// The asset lookup over the real pack of the built front end, and over that pack with a few bytes
// changed. The input is a byte of change count, each change as a u32 offset and a byte, then the
// request path the web view asks for; one of the pack's own files, chosen by the input, is looked
// up as well. The real pack always answers; a changed one answers or fails, within its bounds.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "expect.hpp"
#include "shell/core/assets/asset_request.hpp"
#include "shell/core/assets/asset_table.hpp"

namespace {

using quvo::fuzz::expect;
using quvo::shell::core::AssetTable;

const std::vector<unsigned char>& real_pack() {
  static const std::vector<unsigned char> pack = [] {
    std::ifstream file(QUVO_REAL_ASSET_PACK, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>()};
    expect(!bytes.empty(), "the built front end's pack is readable");
    return bytes;
  }();
  return pack;
}

std::uint32_t read_u32(const std::uint8_t* at) {
  std::uint32_t n;
  std::memcpy(&n, at, sizeof n);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& pristine = real_pack();
  if (size == 0) return 0;
  std::size_t changes = data[0] % 8;
  std::size_t at = 1;
  std::vector<unsigned char> pack;
  if (changes > 0) pack = pristine;
  std::uint32_t choice = 0;
  for (; changes > 0 && at + 5 <= size; --changes, at += 5) {
    const std::uint32_t offset = read_u32(data + at);
    // Most changes land in the header and the tables, where one byte moves the most.
    pack[offset % (offset & 1 ? pack.size() : std::min<std::size_t>(pack.size(), 4096))] =
        data[at + 4];
    choice ^= offset;
  }
  const std::string path(reinterpret_cast<const char*>(data + std::min(at, size)),
                         size - std::min(at, size));
  std::span<const unsigned char> blob = pack.empty() ? std::span<const unsigned char>(pristine)
                                                     : std::span<const unsigned char>(pack);

  auto table = AssetTable::from_blob(blob);
  if (pack.empty()) expect(table.ok(), "the real pack opens");
  if (!table) return 0;
  auto served = quvo::shell::core::resolve_asset_request(*table, path);
  if (pack.empty()) expect(served.ok(), "the real pack answers every request");

  std::vector<std::string_view> own;
  for (auto candidate : table->paths()) {
    // The speech engine's wasm takes a tenth of a second to unpack; requests still reach it.
    if (!candidate.ends_with(".wasm")) own.push_back(candidate);
  }
  if (own.empty()) return 0;
  auto found = table->get(own[(choice + path.size()) % own.size()]);
  if (pack.empty())
    expect(found.ok() && found->has_value(), "every file of the real pack is found");
  return 0;
}

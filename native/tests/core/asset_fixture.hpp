// The asset pack that the packing tool made from fixtures/assets at build time, and that folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/assets/asset_table.hpp"

extern "C" const unsigned char quvo_asset_fixture_begin[];
extern "C" const unsigned char quvo_asset_fixture_end[];

namespace quvo::test {

inline std::span<const unsigned char> fixture_pack() {
  return {quvo_asset_fixture_begin, quvo_asset_fixture_end};
}

inline std::filesystem::path fixture_dir() {
  return QUVO_ASSET_FIXTURE_DIR;
}

// A file of the fixture folder, by its path relative to the folder.
inline std::string fixture_file(std::string_view relative) {
  std::ifstream in(fixture_dir() / relative, std::ios::binary);
  EXPECT_TRUE(in) << relative;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline shell::core::AssetTable fixture_table() {
  auto table = shell::core::AssetTable::from_blob(fixture_pack());
  if (!table) ADD_FAILURE() << table.error();
  return std::move(table).value();
}

inline std::uint32_t read_u32(std::span<const unsigned char> pack, std::size_t at) {
  std::uint32_t value;
  std::memcpy(&value, pack.data() + at, 4);  // the pack is little-endian, like this machine
  return value;
}

inline void write_u32(std::vector<unsigned char>& pack, std::size_t at, std::uint32_t value) {
  std::memcpy(pack.data() + at, &value, 4);
}

// One entry record of the pack, read by the layout documented in asset_table.hpp.
struct RawEntry {
  std::size_t record_at = 0;
  std::string path;
  std::uint32_t data_offset = 0;
  std::uint32_t data_length = 0;
};

inline std::vector<RawEntry> raw_entries(std::span<const unsigned char> pack) {
  const std::uint32_t count = read_u32(pack, 16);
  const std::size_t entries_at = 32 + std::size_t{read_u32(pack, 20)} * 8;
  std::vector<RawEntry> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = entries_at + i * 20;
    entries.push_back({at,
                       std::string(reinterpret_cast<const char*>(pack.data()) + read_u32(pack, at),
                                   read_u32(pack, at + 4)),
                       read_u32(pack, at + 8), read_u32(pack, at + 12)});
  }
  return entries;
}

inline RawEntry raw_entry(const std::vector<RawEntry>& entries, std::string_view path) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [path](const RawEntry& entry) { return entry.path == path; });
  if (found != entries.end()) return *found;
  ADD_FAILURE() << "no entry " << path;
  return {};
}

}  // namespace quvo::test

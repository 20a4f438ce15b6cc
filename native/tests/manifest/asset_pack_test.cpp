// The packing tool's output read back by the asset table: contents, sizes and hash texts.
#include "manifest/tools/asset_pack/asset_pack.hpp"

#include "shell/core/asset_table.hpp"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

namespace quvo::tools {
namespace {

namespace core = shell::core;

std::span<const unsigned char> bytes_of(const std::string& pack) {
  return {reinterpret_cast<const unsigned char*>(pack.data()), pack.size()};
}

std::string noise(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

TEST(AssetPack, LargeIncompressibleAndEmptyFilesComeBackExactly) {
  std::string text;
  while (text.size() < 5'000'000)
    text += "export const line" + std::to_string(text.size()) + " = 1;\n";
  const std::vector<AssetFile> files = {{"/index.html", "<!doctype html>"},
                                        {"/assets/big.js", text},
                                        {"/assets/noise.wasm", noise(300'000)},
                                        {"/empty.txt", ""}};
  auto pack = pack_assets(files);
  ASSERT_TRUE(pack) << pack.error();
  auto table = core::AssetTable::from_blob(bytes_of(*pack));
  ASSERT_TRUE(table) << table.error();
  for (const AssetFile& file : files) {
    auto found = table->get(file.path);
    ASSERT_TRUE(found && found->has_value()) << file.path;
    EXPECT_TRUE(**found == file.bytes) << file.path;
  }
  EXPECT_LT(pack->size(), text.size() / 4) << "text compresses";
}

TEST(AssetPack, ScriptHashesCoverExactlyTheJsFilesInInputOrder) {
  auto pack = pack_assets(
      {{"/b.js", ""}, {"/a.css", "body{}"}, {"/a.mjs", "x"}, {"/c.js", "abc"}, {"/d.js", ""}});
  ASSERT_TRUE(pack) << pack.error();
  auto table = core::AssetTable::from_blob(bytes_of(*pack));
  ASSERT_TRUE(table) << table.error();
  std::vector<std::string> texts;
  for (const auto& hash : table->script_hashes()) texts.emplace_back(hash.text);
  // SHA-256 of "" and of "abc", as published in FIPS 180-2's examples.
  const std::string empty = "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='";
  const std::string abc = "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='";
  EXPECT_EQ(texts, (std::vector<std::string>{empty, abc, empty}));
}

TEST(AssetPack, RefusesPathsWithoutALeadingSlash) {
  EXPECT_FALSE(pack_assets({{"index.html", "x"}}));
}

}  // namespace
}  // namespace quvo::tools

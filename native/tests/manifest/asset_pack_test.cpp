// The packing tool's output read back by the asset table: contents, sizes and hash texts; and a
// pack written back out as the folder it was made from.
#include "tools/asset_pack/asset_pack.hpp"
#include "tools/asset_pack/asset_folder.hpp"
#include "tools/asset_pack/asset_unpack.hpp"

#include "shell/core/assets/asset_table.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace quvo::tools {
namespace {

namespace core = shell::core;

// Only a view: the string must outlive whatever reads the span.
std::span<const unsigned char> bytes_of(const std::string& pack) {
  return {reinterpret_cast<const unsigned char*>(pack.data()), pack.size()};
}

// The fixed seed gives the same bytes on every run, and pseudo-random bytes leave a compressor
// nothing to shorten.
std::string noise(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

TEST(AssetPack, LargeIncompressibleAndEmptyFilesComeBackExactly) {
  std::string text;
  // Each line carries its own offset, so no two are alike, and the text ends just past five
  // million bytes.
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
    // Compared inside EXPECT_TRUE so that a mismatch prints the path and not megabytes of content.
    EXPECT_TRUE(**found == file.bytes) << file.path;
  }
  // The limit is about 1,250,000 bytes for the whole pack. The noise alone takes about 300,000,
  // which leaves the text roughly 950,000, under a fifth of its size.
  EXPECT_LT(pack->size(), text.size() / 4) << "text compresses";
}

// Of the five files only "/b.js", "/c.js" and "/d.js" count; ".css" and ".mjs" are passed over.
// The two empty scripts each keep their own entry, so equal hashes are not merged.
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

// Gives each test a fresh temporary folder. The tests write to "site" below it, which leaves room
// beside "site" to notice files that escaped.
class AssetFolderRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // A std::string is used because mkdtemp fills in the X's through the pointer it is given.
    std::string pattern = (std::filesystem::temp_directory_path() / "quvo-unpack-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(AssetFolderRoundTrip, AnUnpackedPackIsTheFolderItWasPackedFrom) {
  // Shared streams, nested and hidden folders, empty and binary files all come back as they went
  // in.
  const std::vector<AssetFile> files = {{"/.well-known/assetlinks.json", "[]"},
                                        {"/assets/a.js", "export const a = 1;"},
                                        {"/assets/deep/copy.js", "export const a = 1;"},
                                        {"/assets/noise.wasm", noise(40'000)},
                                        {"/empty.txt", ""},
                                        {"/index.html", "<!doctype html>"}};
  auto pack = pack_assets(files);
  ASSERT_TRUE(pack) << pack.error();
  auto unpacked = unpack_assets(bytes_of(*pack));
  ASSERT_TRUE(unpacked) << unpacked.error();
  // "site" does not exist yet, so the writer has to create it along with the nested folders.
  auto written = write_asset_folder(folder_ / "site", *unpacked);
  ASSERT_TRUE(written) << written.error();

  auto read_back = read_asset_folder(folder_ / "site");
  ASSERT_TRUE(read_back) << read_back.error();
  // Sizes must agree before the loop indexes both lists.
  ASSERT_EQ(read_back->size(), files.size());
  // Compared position by position, so the list above has to stay sorted by path, the order in
  // which the folder is read back: "/.well-known" before "/assets", then "/empty.txt" and
  // "/index.html".
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ((*read_back)[i].path, files[i].path);
    EXPECT_TRUE((*read_back)[i].bytes == files[i].bytes) << files[i].path;
  }
}

TEST_F(AssetFolderRoundTrip, DamagedPackIsRefused) {
  auto pack = pack_assets({{"/index.html", "<!doctype html>"}});
  ASSERT_TRUE(pack) << pack.error();
  // Half of a real pack begins correctly and ends too early, which is a different failure from
  // text that never was a pack.
  std::string truncated = pack->substr(0, pack->size() / 2);
  EXPECT_FALSE(unpack_assets(bytes_of(truncated)));
  EXPECT_FALSE(unpack_assets(bytes_of("not a pack at all, just some text")));
}

// Combines the temporary folder with a parameter, so each bad key runs as a test of its own.
class AssetFolderEscape : public AssetFolderRoundTrip,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(AssetFolderEscape, KeyLeadingOutOfTheFolderWritesNothing) {
  // The good file comes first on purpose: a writer that checked keys one at a time would already
  // have written it when it met the bad one. The refusal has to cover the whole list before
  // anything is written.
  const std::vector<AssetFile> files = {{"/index.html", "first"}, {GetParam(), "escaped"}};
  EXPECT_FALSE(write_asset_folder(folder_ / "site", files));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "site" / "index.html"));
  // Both climbing keys would land here: from "site", "/../escaped.txt" goes up one level, and
  // "/assets/../../escaped.txt" goes down one and up two.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "escaped.txt"));
}

// The last two keys do not climb: one lacks the leading slash and the other names the folder
// itself.
INSTANTIATE_TEST_SUITE_P(Keys, AssetFolderEscape,
                         ::testing::Values("/../escaped.txt", "/assets/../../escaped.txt",
                                           "escaped.txt", "/"));

}  // namespace
}  // namespace quvo::tools

// The build tools' outputs are left untouched when their bytes do not change, and the packing tool
// takes what an earlier run compressed from its cache.
#include "tools/asset_pack/asset_pack.hpp"
#include "tools/asset_pack/stream_cache.hpp"
#include "tools/output_file/write_if_changed.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quvo::tools {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and two helpers, so it can check both the bytes of an output and
// exactly which files exist.
class BuildOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quvo-outputs-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Directory iteration has no defined order, so the names are sorted to make comparison with a
  // fixed list possible.
  static std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(BuildOutputs, SameBytesLeaveTheFileAndItsTimeAloneOtherBytesReplaceIt) {
  const fs::path file = folder_ / "out.pack";
  // The result has two levels: an error if writing failed, otherwise true when the file was
  // written and false when it already held these bytes.
  ASSERT_TRUE(write_if_changed(file, "first").value());
  // Setting the time back a day makes any rewrite visible, however coarse the file system's clock
  // is.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(file, long_ago);

  EXPECT_FALSE(write_if_changed(file, "first").value());
  EXPECT_EQ(fs::last_write_time(file), long_ago);

  // The same length with other bytes is a change too.
  EXPECT_TRUE(write_if_changed(file, "frost").value());
  EXPECT_EQ(read(file), "frost");
  // Empty content is still a change and must cut the file down to nothing.
  EXPECT_TRUE(write_if_changed(file, "").value());
  EXPECT_EQ(read(file), "");
  EXPECT_EQ(names_in(folder_), std::vector<std::string>{"out.pack"}) << "nothing half-written left";
}

TEST_F(BuildOutputs, AnUnwritableOutputIsAnError) {
  // The parent folder is not created for the caller; its absence comes back as an error.
  EXPECT_FALSE(write_if_changed(folder_ / "missing" / "out.pack", "bytes"));
}

TEST_F(BuildOutputs, AStreamIsMadeOnceAndReadByLaterRuns) {
  int made = 0;
  // Counts its calls, which is how the test tells a cached stream from a newly made one.
  const auto make = [&made] {
    ++made;
    return runtime::Result<std::string>(std::string("compressed"));
  };
  {
    // The inner scope ends the first cache before the second one opens, so the second can only get
    // the stream from disk.
    StreamCache cache(folder_ / "streams");
    EXPECT_EQ(cache.get_or_make("abc", make).value(), "compressed");
  }
  StreamCache later(folder_ / "streams");
  EXPECT_EQ(later.get_or_make("abc", make).value(), "compressed");
  EXPECT_EQ(made, 1);
}

// The failure is handed to the caller but not stored, so the next request for the same key runs
// its maker, and a success is then accepted.
TEST_F(BuildOutputs, AFailedStreamIsNotKept) {
  StreamCache cache(folder_ / "streams");
  EXPECT_FALSE(cache.get_or_make("abc", [] { return runtime::Result<std::string>(runtime::fail("no")); }));
  int made = 0;
  EXPECT_TRUE(cache.get_or_make("abc", [&made] {
    ++made;
    return runtime::Result<std::string>(std::string("x"));
  }));
  EXPECT_EQ(made, 1);
}

TEST_F(BuildOutputs, ForgettingKeepsOnlyTheStreamsThisRunAskedFor) {
  const auto make = [] { return runtime::Result<std::string>(std::string("s")); };
  {
    // Stands for an earlier run that leaves "old" and "kept" in the folder.
    StreamCache first(folder_);
    (void)first.get_or_make("old", make);
    (void)first.get_or_make("kept", make);
  }
  StreamCache second(folder_);
  (void)second.get_or_make("kept", make);
  (void)second.get_or_make("new", make);
  // Whatever this object was not asked for is deleted. "old" goes, "kept" stays although it was
  // only read back, and "new" stays because it was made in this run. Each file is named after its
  // key with ".br" added.
  second.forget_unused();
  EXPECT_EQ(names_in(folder_), (std::vector<std::string>{"kept.br", "new.br"}));
}

TEST_F(BuildOutputs, ABorrowedCacheLendsItsStreamsAndIsNeverChanged) {
  int made = 0;
  // Numbers its results, so the text shows which call produced a stream: "made 1" can only come
  // from the lender.
  const auto make = [&made] {
    ++made;
    return runtime::Result<std::string>(std::string("made ") + std::to_string(made));
  };
  {
    StreamCache lender(folder_ / "lender");
    (void)lender.get_or_make("shared", make);
  }
  // The first folder is the cache's own, the second is only read from.
  StreamCache borrower(folder_ / "own", folder_ / "lender");
  EXPECT_EQ(borrower.get_or_make("shared", make).value(), "made 1") << "lent, not made again";
  EXPECT_EQ(borrower.get_or_make("own", make).value(), "made 2");
  // Cleaning up touches the own folder alone. The borrowed stream stays with the lender and is not
  // copied over, as the two listings below show.
  borrower.forget_unused();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(names_in(folder_ / "lender"), std::vector<std::string>{"shared.br"});
  EXPECT_EQ(names_in(folder_ / "own"), std::vector<std::string>{"own.br"});
}

TEST_F(BuildOutputs, ACachedPackEqualsAFreshOneAndHoldsOneStreamPerContent) {
  const std::vector<AssetFile> files = {{"/index.html", "<!doctype html>"},
                                        {"/a.js", "export const a = 1;"},
                                        {"/copy-of-a.js", "export const a = 1;"},
                                        {"/empty.txt", ""}};
  // Packed without a cache, as the reference for the other two.
  const auto fresh = pack_assets(files);
  ASSERT_TRUE(fresh) << fresh.error();
  StreamCache cache(folder_);
  // The first pack fills the cache and the second finds its streams there; both must match the
  // reference byte for byte, so using a cache never shows in the output.
  const auto first = pack_assets(files, &cache);
  const auto again = pack_assets(files, &cache);
  ASSERT_TRUE(first && again);
  EXPECT_TRUE(*first == *fresh);
  EXPECT_TRUE(*again == *fresh);
  // Four files but three streams: the two scripts have the same content and share one, and the
  // empty file has its own.
  EXPECT_EQ(names_in(folder_).size(), 3u);
}

}  // namespace
}  // namespace quvo::tools

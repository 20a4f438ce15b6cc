// Where downloads land, whatever name the page suggests.
#include "shell/gtk/webview/download_path.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/fakes/temp_dir.hpp"

namespace quvo::shell::gtk {
namespace {

struct SuggestedName {
  std::string suggested;
  std::string saved_as;
};

class DownloadPath : public testing::TestWithParam<SuggestedName> {};

// Whatever the page suggests, the file lands directly in the download folder.
TEST_P(DownloadPath, StaysInTheDownloadFolder) {
  tests::TempDir folder;
  EXPECT_EQ(download_path(folder.path(), GetParam().suggested),
            folder.path() / GetParam().saved_as);
}

INSTANTIATE_TEST_SUITE_P(Names, DownloadPath,
                         testing::Values(SuggestedName{"quvo-data-export-2026-01-01.json",
                                                       "quvo-data-export-2026-01-01.json"},
                                         SuggestedName{"../../.bashrc", ".bashrc"},
                                         SuggestedName{"/etc/passwd", "passwd"},
                                         SuggestedName{"dir\\evil.exe", "evil.exe"},
                                         SuggestedName{"", "download"},
                                         SuggestedName{"..", "download"},
                                         SuggestedName{"a/", "download"},
                                         SuggestedName{std::string("a\0b", 3), "a_b"}));

TEST(DownloadPathTaken, CountsUpInsteadOfOverwriting) {
  tests::TempDir folder;
  for (const char* name : {"notes.tar.gz", "notes.tar (1).gz", "README"})
    std::ofstream(folder.path() / name) << "kept";
  EXPECT_EQ(download_path(folder.path(), "notes.tar.gz"), folder.path() / "notes.tar (2).gz");
  EXPECT_EQ(download_path(folder.path(), "README"), folder.path() / "README (1)");
}

}  // namespace
}  // namespace quvo::shell::gtk

// Which file answers a web-view request: decoding, the page-shell fallbacks and the media type.
#include "shell/core/assets/asset_request.hpp"

#include "shell/core/assets/asset_table.hpp"
#include "tests/core/asset_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quvo::shell::core {
namespace {

// Checks which packed file answers a web-view path, and what happens when the pack's data is
// damaged. The table cases open the fixture pack, pass the path to resolve_asset_request, and
// compare the body with the same file read from the fixture folder. The failure test damages its
// own copy of the pack, so the shared one stays intact for the other cases.
struct RequestCase {
  const char* name;
  const char* uri_path;
  const char* served_file;  // relative to the fixture folder
  const char* media_type;
};

// The quotes keep the empty path visible in a failure message.
void PrintTo(const RequestCase& c, std::ostream* out) {
  *out << '"' << c.uri_path << '"';
}

class AssetRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(AssetRequest, ServesTheExpectedFile) {
  const AssetTable table = test::fixture_table();
  auto served = resolve_asset_request(table, GetParam().uri_path);
  ASSERT_TRUE(served) << served.error();
  // Files are told apart by content, so fixture files need different contents for a wrong choice
  // to show.
  EXPECT_EQ(served->body, test::fixture_file(GetParam().served_file));
  EXPECT_EQ(served->media_type, GetParam().media_type);
}

// Compared as exact text, without a space after the semicolon. The other text types in the table
// carry no charset.
constexpr const char* kHtml = "text/html;charset=utf-8";

// The order of the lookup shows in /guide: no file has that exact name, so guide.html is served
// even though guide/index.html exists. /docs has no docs.html and gets its folder index, and a
// path that matches nothing gets index.html. Decoding comes before the lookup, so %2f works as a
// slash, but only one leading slash is dropped: //about.html misses about.html.
INSTANTIATE_TEST_SUITE_P(
    AssetTable, AssetRequest,
    ::testing::Values(
        RequestCase{"Root", "/", "index.html", kHtml},
        RequestCase{"NoPathAtAll", "", "index.html", kHtml},
        RequestCase{"PageShell", "/index.html", "index.html", kHtml},
        RequestCase{"ClientRoute", "/talk", "index.html", kHtml},
        RequestCase{"DeepClientRoute", "/documents/42", "index.html", kHtml},
        RequestCase{"MissingModuleGetsThePageShell", "/assets/x.js", "index.html", kHtml},
        RequestCase{"CaseVariantGetsThePageShell", "/ABOUT.html", "index.html", kHtml},
        RequestCase{"HtmlSuffix", "/about", "about.html", kHtml},
        RequestCase{"FolderIndex", "/docs", "docs/index.html", kHtml},
        RequestCase{"HtmlSuffixBeforeFolderIndex", "/guide", "guide.html", kHtml},
        RequestCase{"FolderIndexByItsPath", "/guide/index.html", "guide/index.html", kHtml},
        RequestCase{"TrailingSlashGetsThePageShell", "/docs/", "index.html", kHtml},
        RequestCase{"Script", "/assets/app-Ab12Cd.js", "assets/app-Ab12Cd.js", "text/javascript"},
        RequestCase{"Stylesheet", "/assets/style-Q9x.css", "assets/style-Q9x.css", "text/css"},
        RequestCase{"WebAssembly", "/assets/runtime-X.wasm", "assets/runtime-X.wasm",
                    "application/wasm"},
        RequestCase{"WebManifest", "/manifest.json", "manifest.json", "application/manifest+json"},
        RequestCase{"HiddenFolder", "/.well-known/assetlinks.json", ".well-known/assetlinks.json",
                    "application/json"},
        RequestCase{"EmptyFile", "/empty.txt", "empty.txt", "text/plain"},
        RequestCase{"PercentEncodedSpaces", "/notes%20with%20space.txt", "notes with space.txt",
                    "text/plain"},
        RequestCase{"PercentEncodedLetters", "/%61bout%2Ehtml", "about.html", kHtml},
        RequestCase{"PercentEncodedSlash", "/assets%2fstyle-Q9x.css", "assets/style-Q9x.css",
                    "text/css"},
        RequestCase{"BrokenPercentStaysLiteral", "/about%2", "index.html", kHtml},
        RequestCase{"OnlyOneSlashIsDropped", "//about.html", "index.html", kHtml}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetRequestFailure, ACorruptEntryFailsTheRequestInsteadOfFallingBack) {
  // A copy is needed because the embedded pack is constant.
  std::vector<unsigned char> pack(test::fixture_pack().begin(), test::fixture_pack().end());
  // Every stream damaged: the table still opens, but nothing decompresses.
  for (const test::RawEntry& entry : test::raw_entries(pack)) {
    // Only the stream bytes change. Paths, offsets and lengths stay valid, so entries are still
    // found and the failure comes when they are read.
    std::fill_n(pack.begin() + entry.data_offset, entry.data_length, 0xff);
  }
  auto table = AssetTable::from_blob(pack);
  ASSERT_TRUE(table) << table.error();
  // The three paths reach their entry in different ways: with .html added, through the page-shell
  // fallback, and as the root. Each must give an error, not a successful answer with an empty
  // body.
  for (const char* path : {"/about", "/talk", "/"}) {
    EXPECT_FALSE(resolve_asset_request(*table, path)) << path;
  }
}

}  // namespace
}  // namespace quvo::shell::core

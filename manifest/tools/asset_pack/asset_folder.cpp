// Walking the front-end folder; hidden files such as .well-known/ are part of the site.
#include "manifest/tools/asset_pack/asset_folder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quvo::tools {

// Reads a whole folder tree into memory as a list sorted by key. A failed open or a failed walk
// ends in an error, never in a partial list.
runtime::Result<std::vector<AssetFile>> read_asset_folder(const std::filesystem::path& root) {
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) {
    return runtime::fail(root.string() + " is not a folder");
  }
  std::vector<AssetFile> files;
  // The walk reports trouble through `error` instead of throwing. A failed step also ends the
  // loop, so only the check after it tells a broken walk from a finished one.
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    if (!in) return runtime::fail("cannot read " + it->path().string());
    // With root `dist`, the file `dist/js/a.js` gets the key `/js/a.js`.
    files.push_back({"/" + it->path().lexically_relative(root).generic_string(),
                     std::string(std::istreambuf_iterator<char>(in), {})});
  }
  if (error) return runtime::fail("cannot walk " + root.string() + ": " + error.message());
  // Directory order is unspecified; sorting makes the list the same for the same tree.
  std::sort(files.begin(), files.end(),
            [](const AssetFile& a, const AssetFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace quvo::tools

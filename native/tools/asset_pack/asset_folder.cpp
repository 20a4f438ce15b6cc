// Walking the front-end folder; hidden files such as .well-known/ are part of the site.
#include "tools/asset_pack/asset_folder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quvo::tools {

// Turns a folder into a sorted list of path-and-bytes records, and such a list back into a folder.
// Reading builds a key as "/" plus the path relative to the root; writing strips that "/" and
// joins the rest to its own root, so a list read from one place can be written under another.
// Failures come back as a Result whose message names the path concerned.
runtime::Result<std::vector<AssetFile>> read_asset_folder(const std::filesystem::path& root) {
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) {
    return runtime::fail(root.string() + " is not a folder");
  }
  std::vector<AssetFile> files;
  // The constructor and increment share one error, which ends the loop; the check after it tells a
  // broken walk from a finished one.
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    if (!in) return runtime::fail("cannot read " + it->path().string());
    files.push_back({"/" + it->path().lexically_relative(root).generic_string(),
                     std::string(std::istreambuf_iterator<char>(in), {})});
  }
  if (error) return runtime::fail("cannot walk " + root.string() + ": " + error.message());
  // Directory iteration has no specified order, so the sort is what makes the list the same on
  // each run.
  std::sort(files.begin(), files.end(),
            [](const AssetFile& a, const AssetFile& b) { return a.path < b.path; });
  return files;
}

runtime::Result<void> write_asset_folder(const std::filesystem::path& root,
                                         const std::vector<AssetFile>& files) {
  for (const AssetFile& file : files) {
    // "/js/app.js" becomes "js/app.js"; joined with its leading "/", it would replace root instead
    // of extending it.
    const std::filesystem::path relative = std::filesystem::path(file.path).relative_path();
    const bool escapes =
        std::any_of(relative.begin(), relative.end(),
                    [](const std::filesystem::path& part) { return part == ".."; });
    if (!file.path.starts_with("/") || relative.empty() || escapes) {
      return runtime::fail("refusing to write " + file.path + " outside " + root.string());
    }
  }
  for (const AssetFile& file : files) {
    const std::filesystem::path target = root / std::filesystem::path(file.path).relative_path();
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
      return runtime::fail("cannot create " + target.parent_path().string() + ": " +
                           error.message());
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    // Flushing brings buffered write errors out here, and a stream that failed to open fails this
    // test too.
    if (!out.flush()) return runtime::fail("cannot write " + target.string());
  }
  return {};
}

}  // namespace quvo::tools

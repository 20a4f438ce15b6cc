// Choosing a download's file name: last path part only, numbered when taken.
#include "shell/gtk/webview/download_path.hpp"

#include <string>
#include <system_error>

namespace quvo::shell::gtk {
namespace {

// Enough for any real folder; past it the last candidate is used and the download refuses to
// overwrite it.
constexpr int kMaxNumbered = 9999;

std::string file_name(std::string_view suggested) {
  auto slash = suggested.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? suggested : suggested.substr(slash + 1);
  std::string out;
  for (char c : name) out += c == '\0' ? '_' : c;
  if (out.empty() || out == "." || out == "..") return "download";
  return out;
}

bool is_taken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path download_path(const std::filesystem::path& folder,
                                    std::string_view suggested) {
  const std::filesystem::path name = file_name(suggested);
  std::filesystem::path candidate = folder / name;
  // "notes.tar.gz" becomes "notes.tar (1).gz": only the last extension is kept apart.
  const std::string stem = name.stem().string();
  const std::string extension = name.extension().string();
  for (int n = 1; n <= kMaxNumbered && is_taken(candidate); ++n)
    candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
  return candidate;
}

}  // namespace quvo::shell::gtk

// Where a download from the page is saved: in the download folder, under the name the page
// suggested, never over a file that is already there. Any thread.
#pragma once

#include <filesystem>
#include <string_view>

namespace quvo::shell::gtk {

// The suggested name's last part ("download" when nothing usable is left); when taken, the first
// free "name (n).ext".
std::filesystem::path download_path(const std::filesystem::path& folder,
                                    std::string_view suggested);

}  // namespace quvo::shell::gtk

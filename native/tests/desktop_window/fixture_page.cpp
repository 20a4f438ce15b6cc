/*
 * Wraps the page pack linked into the test program as an asset table, and describes a web view
 * that serves such a table.
 */
#include "tests/desktop_window/fixture_page.hpp"

#include <filesystem>

extern "C" const unsigned char quvo_desktop_page_fixture_begin[];
extern "C" const unsigned char quvo_desktop_page_fixture_end[];

namespace quvo::tests {

shell::core::Result<shell::core::AssetTable> fixture_page_assets() {
  return shell::core::AssetTable::from_blob(
      {quvo_desktop_page_fixture_begin, quvo_desktop_page_fixture_end});
}

shell::gtk::WebViewSpec fixture_page_webview(const shell::core::AssetTable& assets,
                                             const std::string& name) {
  shell::gtk::WebViewSpec webview;
  webview.scheme = "quvo-app";
  webview.data_dir = std::filesystem::temp_directory_path() / name;
  // Only the address is kept, so the table must stay alive and in place while the view uses it.
  webview.assets = &assets;
  return webview;
}

}  // namespace quvo::tests

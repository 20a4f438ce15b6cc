// The small page the window tests show, from the pack the build makes of fixtures/page.
#pragma once

#include <string>

#include "shell/core/assets/asset_table.hpp"
#include "shell/gtk/webview/main_window.hpp"

namespace quvo::tests {

shell::core::Result<shell::core::AssetTable> fixture_page_assets();

// A web view on our own scheme serving `assets`, its website data in a temporary folder `name`.
shell::gtk::WebViewSpec fixture_page_webview(const shell::core::AssetTable& assets,
                                             const std::string& name);

}  // namespace quvo::tests

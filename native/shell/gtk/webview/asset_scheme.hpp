// Serves our own scheme from the embedded asset table. Main thread only. Included only inside gtk/.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace quvo::shell::core {
class AssetTable;
}

namespace quvo::shell::gtk {

// Registers `scheme` on `context` as secure and CORS-enabled and answers it from `assets`, which
// must outlive the context.
void register_asset_scheme(WebKitWebContext* context, const std::string& scheme,
                           const core::AssetTable& assets);

}  // namespace quvo::shell::gtk

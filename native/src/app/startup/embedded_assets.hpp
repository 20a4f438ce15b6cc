// The asset pack of the built front end, linked into the executable (library quvo_assets).
#pragma once

#include <span>

namespace quvo::app {

// Lives for the whole process; read it with core::AssetTable::from_blob.
std::span<const unsigned char> embedded_asset_blob();

}  // namespace quvo::app

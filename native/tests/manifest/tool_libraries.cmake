# The manifest tests drive the build tools' libraries directly, and decode the update key.
target_link_libraries(${area}_tests PRIVATE quvo_manifest_tools quvo_asset_pack_tools
  PkgConfig::SODIUM PkgConfig::BROTLI)

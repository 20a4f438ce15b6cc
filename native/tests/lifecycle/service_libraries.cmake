# The lifecycle tests build the real application context (its assets made by the packing tool)
# and encode keys and signatures with libsodium.
target_link_libraries(${area}_tests PRIVATE quvo_asset_pack_tools PkgConfig::SODIUM)

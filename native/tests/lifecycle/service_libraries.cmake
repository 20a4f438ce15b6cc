# The lifecycle tests build the real application context, whose assets the packing tool makes.
target_link_libraries(${area}_tests PRIVATE quvo_asset_pack_tools PkgConfig::SODIUM)
target_compile_definitions(${area}_tests PRIVATE QUVO_BINARY_DIR="${CMAKE_BINARY_DIR}")

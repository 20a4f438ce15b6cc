# The screenshot tests read the answer back with libpng and libsodium.
target_link_libraries(${area}_tests PRIVATE PkgConfig::PNG PkgConfig::SODIUM)

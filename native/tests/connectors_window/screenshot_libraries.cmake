# The screenshot tests read the answer back with libpng and libsodium, and paint the screen with Xlib.
target_link_libraries(${area}_tests PRIVATE PkgConfig::PNG PkgConfig::SODIUM PkgConfig::X11)

# These tests drive the desktop's own dialogs, so they reach into GTK themselves.
target_link_libraries(${area}_tests PRIVATE PkgConfig::WEBKIT)

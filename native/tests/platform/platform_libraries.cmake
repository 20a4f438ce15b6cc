# The stand-ins are checked against a private X display and session bus that the tests start, and
# the tests play the window manager over XCB themselves.
target_link_libraries(${area}_tests PRIVATE PkgConfig::X11)

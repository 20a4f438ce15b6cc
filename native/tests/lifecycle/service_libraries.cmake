# The lifecycle tests build the real application context (its assets made by the packing tool),
# encode keys and signatures with libsodium and speak to the session bus directly through GIO.
target_link_libraries(${area}_tests PRIVATE quvo_app_test_support PkgConfig::SODIUM PkgConfig::WEBKIT)

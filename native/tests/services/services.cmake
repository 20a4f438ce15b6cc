# The service tests run their plugins on the application's real context (a small asset pack's).
target_link_libraries(${area}_tests PRIVATE quvo_app_test_support PkgConfig::SQLITE)

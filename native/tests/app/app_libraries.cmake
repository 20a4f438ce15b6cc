# The application's tests run on its real context, which needs an asset pack to hold.
target_sources(${area}_tests PRIVATE ${area_dir}/app_harness.cpp)
target_link_libraries(${area}_tests PRIVATE quvo_app_test_support)

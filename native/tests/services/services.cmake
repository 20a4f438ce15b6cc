# The service tests share one harness, and build the application context from a small asset pack.
target_sources(${area}_tests PRIVATE ${area_dir}/service_app.cpp)
target_link_libraries(${area}_tests PRIVATE quvo_asset_pack_tools PkgConfig::SQLITE)

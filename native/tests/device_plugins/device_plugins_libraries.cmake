# The plugins' tests register all five on one windowless application.
target_sources(${area}_tests PRIVATE ${area_dir}/all_device_plugins.cpp)

# The plugins' tests share one harness that registers all five.
target_sources(${area}_tests PRIVATE ${area_dir}/plugin_harness.cpp)

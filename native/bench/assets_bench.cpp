// Serving from the embedded front end: the largest asset (decompressed on every request, as served)
// and the page shell.
#include "shell/core/assets/asset_request.hpp"
#include "shell/core/assets/asset_table.hpp"
#include "src/app/startup/embedded_assets.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

namespace core = quvo::shell::core;

// Times request resolution against one asset table, opened on first use and shared by both
// benchmarks. Each benchmark picks a path and hands it to the same timed loop. A table that cannot
// be opened ends the process, as there is nothing to measure.
const core::AssetTable& embedded_table() {
  static const core::AssetTable table = [] {
    auto opened = core::AssetTable::from_blob(quvo::app::embedded_asset_blob());
    if (!opened) {
      std::cerr << "assets_bench: " << opened.error() << "\n";
      std::exit(1);
    }
    return std::move(opened).value();
  }();
  return table;
}

// Fetches every asset once to compare the sizes of the contents; lookups that fail or find nothing
// are passed over. With `>=` the last of several equal sizes wins, and even an empty asset
// replaces the initial empty path.
std::string largest_path(const core::AssetTable& table) {
  std::string largest;
  std::size_t largest_size = 0;
  for (const auto path : table.paths()) {
    auto found = table.get(path);
    if (found && found->has_value() && (*found)->size() >= largest_size) {
      largest_size = (*found)->size();
      largest = path;
    }
  }
  return largest;
}

void serve(benchmark::State& state, const std::string& path) {
  const core::AssetTable& table = embedded_table();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto served = core::resolve_asset_request(table, path);
    if (!served) {
      state.SkipWithError(served.error().c_str());
      return;
    }
    bytes += served->body.size();
    // Keeps the compiler from dropping a result that is otherwise unused.
    benchmark::DoNotOptimize(served->body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.SetLabel(path);
}

void BM_ServeLargestAsset(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count; the
  // static keeps the search to one.
  static const std::string path = largest_path(embedded_table());
  serve(state, path);
}
BENCHMARK(BM_ServeLargestAsset)->Unit(benchmark::kMillisecond);

void BM_ServePageShell(benchmark::State& state) {
  serve(state, "/");
}
BENCHMARK(BM_ServePageShell)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

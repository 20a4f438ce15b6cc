// quvo_asset_pack <front-end folder> <output> [<stream cache folder> [<cache folder to borrow
// from>]]: packs the built front end for embedding. The output is written only when its bytes
// change, so an unchanged front end links nothing again.
#include "tools/asset_pack/asset_folder.hpp"
#include "tools/asset_pack/asset_pack.hpp"
#include "tools/asset_pack/stream_cache.hpp"
#include "tools/output_file/write_if_changed.hpp"

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::cerr << "usage: quvo_asset_pack <front-end folder> <output> [<stream cache folder> "
                 "[<cache folder to borrow from>]]\n";
    return 2;
  }
  auto files = quvo::tools::read_asset_folder(argv[1]);
  if (!files) {
    std::cerr << "quvo_asset_pack: " << files.error() << " (run `make build` first)\n";
    return 1;
  }
  std::optional<quvo::tools::StreamCache> cache;
  if (argc == 4) cache.emplace(argv[3]);
  if (argc == 5) cache.emplace(argv[3], argv[4]);
  auto pack = quvo::tools::pack_assets(*files, cache ? &*cache : nullptr);
  if (!pack) {
    std::cerr << "quvo_asset_pack: " << pack.error() << "\n";
    return 1;
  }
  auto written = quvo::tools::write_if_changed(argv[2], *pack);
  if (!written) {
    std::cerr << "quvo_asset_pack: " << written.error() << "\n";
    return 1;
  }
  if (cache) cache->forget_unused();
  std::cout << (*written ? "packed " : "unchanged ") << argv[2] << "\n";
  return 0;
}

// quvo_asset_pack <front-end folder> <output>: packs the built front end for embedding.
#include "manifest/tools/asset_pack/asset_folder.hpp"
#include "manifest/tools/asset_pack/asset_pack.hpp"

#include <fstream>
#include <iostream>

// Reads the folder, packs it and writes the pack, stopping at the first step that fails. Exit code
// 2 means wrong usage, 1 a failed step.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quvo_asset_pack <front-end folder> <output>\n";
    return 2;
  }
  auto files = quvo::tools::read_asset_folder(argv[1]);
  if (!files) {
    std::cerr << "quvo_asset_pack: " << files.error() << " (run `make build` first)\n";
    return 1;
  }
  auto pack = quvo::tools::pack_assets(*files);
  if (!pack) {
    std::cerr << "quvo_asset_pack: " << pack.error() << "\n";
    return 1;
  }
  // Opened only once packing has succeeded, so an earlier failure leaves an existing output file
  // untouched.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << *pack;
  // A failed open or write also shows here, since the stream keeps its error state.
  if (!out.flush()) {
    std::cerr << "quvo_asset_pack: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

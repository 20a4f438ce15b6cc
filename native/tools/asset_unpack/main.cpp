// quvo_asset_unpack <pack> <folder>: writes every file of an asset pack below <folder>, so that
// checks of the front end a program embeds read the same bytes the program serves.
#include "tools/asset_pack/asset_folder.hpp"
#include "tools/asset_pack/asset_unpack.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: quvo_asset_unpack <pack> <folder>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "quvo_asset_unpack: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string pack(std::istreambuf_iterator<char>(in), {});
  auto files = quvo::tools::unpack_assets(
      std::span(reinterpret_cast<const unsigned char*>(pack.data()), pack.size()));
  if (!files) {
    std::cerr << "quvo_asset_unpack: " << argv[1] << ": " << files.error() << "\n";
    return 1;
  }
  auto written = quvo::tools::write_asset_folder(argv[2], *files);
  if (!written) {
    std::cerr << "quvo_asset_unpack: " << written.error() << "\n";
    return 1;
  }
  return 0;
}

// The asset lookup over any bytes taken for a pack: a pack is refused whole or every lookup in it
// answers within its bounds, with the file, nothing, or a corrupt-asset failure.
#include <cstdint>
#include <span>
#include <string>

#include "expect.hpp"
#include "shell/core/assets/asset_table.hpp"

namespace {

using quvo::fuzz::expect;
using quvo::shell::core::AssetTable;

void look_up(const AssetTable& table, std::string_view path) {
  auto found = table.get(path);
  if (!found)
    expect(found.error() == "asset " + std::string(path) + " is corrupt",
           "a corrupt asset is named");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto table = AssetTable::from_blob(std::span<const unsigned char>(data, size));
  if (!table) return 0;
  for (auto path : table->paths()) look_up(*table, path);
  for (const auto& hash : table->script_hashes()) (void)hash.text.size();
  look_up(*table, "/");
  look_up(*table, "/index.html");
  return 0;
}

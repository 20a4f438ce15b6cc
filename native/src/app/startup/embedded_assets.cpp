// The pack's bytes, placed in read-only data by the assembler (see native/cmake/embed.cmake).
#include "src/app/startup/embedded_assets.hpp"

extern "C" const unsigned char quvo_asset_pack_begin[];
extern "C" const unsigned char quvo_asset_pack_end[];

namespace quvo::app {

std::span<const unsigned char> embedded_asset_blob() {
  return {quvo_asset_pack_begin, quvo_asset_pack_end};
}

}  // namespace quvo::app

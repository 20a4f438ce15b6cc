// One asset pack made for the whole test program, so every table read from it stays valid.
#include "tests/fakes/app/real_context.hpp"

#include <stdexcept>
#include <string>

#include "shell/core/assets/asset_table.hpp"
#include "src/app/startup/application_context.hpp"
#include "tools/asset_pack/asset_pack.hpp"

namespace quvo::tests {

namespace core = shell::core;

namespace {

// Packs a one-page asset blob, reads it as a table and builds the application's context over it; a
// permission check can then be made from that context's grants. The blob is made on first use and
// shared by later contexts. Each failing step throws, so a test does not go on with half a
// context.
const std::string& empty_pack() {
  static const std::string pack = [] {
    auto packed = tools::pack_assets({{"/index.html", "<!doctype html>"}});
    if (!packed) throw std::runtime_error(packed.error());
    return std::move(*packed);
  }();
  return pack;
}

}  // namespace

std::shared_ptr<const core::ApplicationContext> real_context() {
  const std::string& pack = empty_pack();
  auto assets = core::AssetTable::from_blob(
      {reinterpret_cast<const unsigned char*>(pack.data()), pack.size()});
  if (!assets) throw std::runtime_error(assets.error());
  return std::make_shared<const core::ApplicationContext>(
      app::build_application_context(std::move(*assets)));
}

core::Permission real_permits(std::shared_ptr<const core::ApplicationContext> context) {
  // The check holds its own share of the context, so it keeps working after the caller drops its
  // pointer.
  return [context = std::move(context)](std::string_view key, const core::Caller& caller) {
    return context->acl.allows(key, caller);
  };
}

}  // namespace quvo::tests

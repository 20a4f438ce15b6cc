// One asset pack made for the whole test program, so every table read from it stays valid.
#include "tests/app/app_harness.hpp"

#include <stdexcept>

#include "manifest/tools/asset_pack/asset_pack.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/builder.hpp"
#include "src/lib/application_context.hpp"
#include "src/lib/services.hpp"
#include "src/lib/setup.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;

// The pack must outlive every table read from it, so one serves the whole test program.
const std::string& empty_pack() {
  static const std::string pack = [] {
    auto packed = tools::pack_assets({{"/index.html", "<!doctype html>"}});
    if (!packed) throw std::runtime_error(packed.error());
    return std::move(*packed);
  }();
  return pack;
}

std::shared_ptr<const core::ApplicationContext> real_context() {
  const std::string& pack = empty_pack();
  auto assets = core::AssetTable::from_blob(
      {reinterpret_cast<const unsigned char*>(pack.data()), pack.size()});
  if (!assets) throw std::runtime_error(assets.error());
  return std::make_shared<const core::ApplicationContext>(
      build_application_context(std::move(*assets)));
}

}  // namespace

AppHarness::AppHarness() {
  core::Builder builder;
  register_services(builder);
  builder.manage(capture_state);
  install_handlers(builder);
  auto context = real_context();
  core::Permission permits = [context](std::string_view key, const core::Caller& caller) {
    return context->acl.allows(key, caller);
  };
  app = std::make_unique<core::App>(std::move(builder), context, permits, main);
}

}  // namespace quvo::app

// The application context: generated configuration, package facts, icon and grants, plus the
// assets.
#include "src/app/startup/application_context.hpp"

#include "src/app/startup/app_manifest.hpp"

#include <utility>

namespace quvo::app {

namespace core = shell::core;

core::ApplicationContext build_application_context(core::AssetTable assets) {
  return core::ApplicationContext{
      .config = manifest::app_config(),
      .package = manifest::package_details(),
      .default_window_icon = manifest::default_window_icon(),
      .acl = core::Acl(manifest::grant_table()),
      .assets = std::move(assets),
  };
}

}  // namespace quvo::app

// The assembled application context: generated parts plus the asset table it was handed.
#include "src/app/startup/application_context.hpp"

#include "tools/asset_pack/asset_pack.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace quvo::app {
namespace {

namespace core = shell::core;

TEST(ApplicationContext, CarriesTheGrantsConfigurationAndTheAssetsItWasGiven) {
  auto pack = tools::pack_assets({{"/index.html", "<!doctype html><title>shell</title>"}});
  ASSERT_TRUE(pack) << pack.error();
  // The table is built from a view of the pack's bytes, and the pack stays in scope until the test
  // ends, so the view outlives both the table and the context.
  auto assets = core::AssetTable::from_blob(
      {reinterpret_cast<const unsigned char*>(pack->data()), pack->size()});
  ASSERT_TRUE(assets) << assets.error();

  // The table is moved into the context, so from here on it is read only through context.assets.
  const core::ApplicationContext context = build_application_context(std::move(*assets));
  EXPECT_EQ(context.config.windows.at(0).label, "main");
  EXPECT_EQ(context.package.name, "Quvo");
  EXPECT_EQ(context.default_window_icon.rgba.size(), 4096u);
  // The same caller is allowed one command and refused another, so the grants are decided per
  // command.
  EXPECT_TRUE(context.acl.allows("plugin:sql|select", core::Caller{"main", "main", true}));
  EXPECT_FALSE(context.acl.allows("plugin:log|log", core::Caller{"main", "main", true}));
  ASSERT_NE(context.acl.global_scope("opener"), nullptr);
  auto page = context.assets.get("/index.html");
  // The lookup has two layers, whether it succeeded and whether the path exists. Both must hold
  // before the double dereference below.
  ASSERT_TRUE(page && page->has_value());
  EXPECT_EQ(**page, "<!doctype html><title>shell</title>");
}

}  // namespace
}  // namespace quvo::app

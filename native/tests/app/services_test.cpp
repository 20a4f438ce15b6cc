#include "src/lib/services.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/app_harness.hpp"

namespace quvo::app {
namespace {

TEST(Services, DevicePluginsAreRegisteredOnceEachInTheirOrder) {
  AppHarness harness;
  std::vector<std::string> names;
  for (const auto& plugin : harness.app->plugins()) names.push_back(plugin.name);

  const std::vector<std::string> device = {"healthkit", "contacts", "messages", "audio-capture",
                                           "passkeys"};
  auto first = std::find(names.begin(), names.end(), device.front());
  ASSERT_NE(first, names.end());
  ASSERT_GE(names.end() - first, static_cast<std::ptrdiff_t>(device.size()));
  EXPECT_TRUE(std::equal(device.begin(), device.end(), first, first + device.size()));
  for (const auto& name : device) EXPECT_EQ(std::count(names.begin(), names.end(), name), 1);
}

TEST(Services, DevicePluginsStartWithoutFailing) {
  AppHarness harness;
  auto started = harness.app->setup_plugins();
  EXPECT_TRUE(started.ok()) << started.error();
}

}  // namespace
}  // namespace quvo::app

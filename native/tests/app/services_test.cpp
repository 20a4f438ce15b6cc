// The services are registered once each, in start-up order, and the device plugins start cleanly.
#include "src/app/startup/services.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/app_harness.hpp"

namespace quvo::app {
namespace {

TEST(Services, DevicePluginsComeBetweenStorageAndDeepLinksInTheirOrder) {
  AppHarness harness;
  std::vector<std::string> names;
  for (const auto& plugin : harness.app().plugins()) names.push_back(plugin.name);

  const std::vector<std::string> expected = {"sql",           "healthkit", "contacts", "messages",
                                             "audio-capture", "passkeys",  "deep-link"};
  auto first = std::find(names.begin(), names.end(), "sql");
  ASSERT_GE(names.end() - first, static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + expected.size()), expected);
  for (const auto& name : expected) EXPECT_EQ(std::count(names.begin(), names.end(), name), 1);
}

TEST(Services, AreRegisteredInStartUpOrderEachOnce) {
  AppHarness harness;
  std::vector<std::string> names;
  for (const auto& plugin : harness.app().plugins()) names.push_back(plugin.name);

  // The shell's own core services (events, window dragging, resource handles) follow the table.
  const std::vector<std::string> expected = {"single-instance", "log",
                                             "notification",    "fs",
                                             "dialog",          "sql",
                                             "healthkit",       "contacts",
                                             "messages",        "audio-capture",
                                             "passkeys",        "deep-link",
                                             "opener",          "global-shortcut",
                                             "updater",         "event",
                                             "window",          "resources"};
  EXPECT_EQ(names, expected);
}

TEST(Services, DevicePluginsStartWithoutFailing) {
  AppHarness harness;
  auto started = harness.app().setup_plugins();
  EXPECT_TRUE(started.ok()) << started.error();
}

}  // namespace
}  // namespace quvo::app

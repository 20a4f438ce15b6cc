// The real program's start-up where it must stop: without a folder for its data it does not start.
#include <gtest/gtest.h>

#include <chrono>

#include "shell/runtime/process.hpp"

namespace quvo::app {
namespace {

namespace runtime = shell::runtime;

TEST(StartUp, EndsNamingTheAppDataDirWhenThereIsNoneToResolve) {
  runtime::SpawnOptions options;
  // Empty values count as unset: neither names a folder.
  options.environment = {{"HOME", ""}, {"XDG_DATA_HOME", ""}};
  auto ran = runtime::run({QUVO_APP_BINARY}, options, std::chrono::seconds(60));
  ASSERT_TRUE(ran) << ran.error();
  EXPECT_EQ(ran->status.code, 101) << ran->stderr_text;
  EXPECT_NE(ran->stderr_text.find("app data dir"), std::string::npos) << ran->stderr_text;
}

}  // namespace
}  // namespace quvo::app

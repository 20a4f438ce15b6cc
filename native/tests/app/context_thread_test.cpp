// The thread that builds the application context: its stack, and how its failure ends start-up.
#include "src/app/startup/context_thread.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "shell/core/application_context.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;

std::size_t own_stack_size() {
  pthread_attr_t attr;
  std::size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  pthread_attr_getstacksize(&attr, &size);
  pthread_attr_destroy(&attr);
  return size;
}

TEST(ContextThread, BuildsOnAThreadOfItsOwnWithExactlyEightMebibytesOfStack) {
  const pthread_t caller = pthread_self();
  bool on_other_thread = false;
  std::size_t stack = 0;
  // What the build sees is all this asks about; it then fails, so no context need be made.
  (void)build_on_context_thread([&]() -> core::ApplicationContext {
    on_other_thread = !pthread_equal(pthread_self(), caller);
    stack = own_stack_size();
    throw std::runtime_error("measured");
  });
  EXPECT_TRUE(on_other_thread);
  EXPECT_EQ(stack, 8u * 1024 * 1024);
}

TEST(ContextThread, AThrowingBuildIsAFailureWithItsText) {
  auto built = build_on_context_thread(
      []() -> core::ApplicationContext { throw std::runtime_error("embedded assets: corrupt"); });
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error(), "embedded assets: corrupt");
}

TEST(ContextThreadDeathTest, AFailedBuildEndsStartUpWithOneLineAndStatus101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(build_context_or_exit([]() -> core::ApplicationContext {
                throw std::runtime_error("first line\nsecond line");
              }),
              testing::ExitedWithCode(101),
              testing::Eq("quvo: failed to create the generated application context: first "
                          "line second line\n"));
}

}  // namespace
}  // namespace quvo::app

// The guard over a real session bus: one holder per name, later launches handed to it.
#include "shell/gtk/single_instance.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "shell/core/process_arguments.hpp"
#include "shell/services/single_instance.hpp"
#include "tests/fakes/private_desktop.hpp"
#include "tests/lifecycle/lifecycle_setup.hpp"
#include "tests/lifecycle/quitting_holder.hpp"

namespace quvo::shell::gtk {
namespace {

// Launches as the holder hears them, on its bus thread.
class HeardLaunches {
 public:
  // The callback keeps a pointer to this object, which must therefore outlive the holder; the
  // tests declare it before the claim, so it is destroyed after it.
  SingleInstance::OnLaunch listener() {
    return [this](Launch launch) {
      std::lock_guard lock(mutex_);
      launches_.push_back(std::move(launch));
      ready_.notify_all();
    };
  }
  // Returns once at least `count` launches have come, or after ten seconds with those that did, so
  // a timeout shows up as a shorter list. The copy is made under the lock.
  std::vector<Launch> wait_for(size_t count) {
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, std::chrono::seconds(10), [&] { return launches_.size() >= count; });
    return launches_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<Launch> launches_;
};

class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    auto started = tests::PrivateDesktop::start({.has_display = false});
    ASSERT_TRUE(started) << started.error();
    bus_ = std::move(*started);
  }
  std::unique_ptr<tests::PrivateDesktop> bus_;
  // The process id keeps test processes that run side by side from claiming the same name.
  const std::string app_id_ = "test.quvo.lifecycle-" + std::to_string(::getpid());
};

TEST_F(SingleInstanceTest, TheFirstClaimHoldsTheNameAndHearsEveryLaterLaunch) {
  HeardLaunches heard;
  auto first = SingleInstance::claim(app_id_, {{}, "/"}, heard.listener());
  ASSERT_TRUE(first) << first.error();
  ASSERT_NE(first->holder, nullptr);

  const Launch plain{{}, "/tmp"};
  const Launch linked{{"quvo://auth/callback?token=abc", "--flag"}, "/home/someone"};
  for (const auto& launch : {plain, linked}) {
    // A claim that finds a holder returns no holder of its own but the result of the handover, and
    // its own listener must never run.
    auto later = SingleInstance::claim(app_id_, launch, [](Launch) { FAIL() << "not the holder"; });
    ASSERT_TRUE(later) << later.error();
    EXPECT_EQ(later->holder, nullptr);
    EXPECT_TRUE(later->handover) << later->handover.error();
  }
  // Whole launches are compared in order, so the empty argument list, the link with its flag and
  // both paths have to cross the bus unchanged.
  EXPECT_EQ(heard.wait_for(2), (std::vector<Launch>{plain, linked}));
}

TEST_F(SingleInstanceTest, ArgumentsThatAreNotUtf8ArriveReplacedInsteadOfBreakingTheCall) {
  HeardLaunches heard;
  auto first = SingleInstance::claim(app_id_, {{}, "/"}, heard.listener());
  ASSERT_TRUE(first && first->holder);
  // D-Bus strings must be UTF-8, where the byte FF cannot occur; it is expected back as U+FFFD,
  // the bytes EF BF BD. The literal is split because "\xffb" would be read as one hex escape.
  auto later = SingleInstance::claim(app_id_,
                                     {{"a\xff"
                                       "b"},
                                      "/"},
                                     [](Launch) {});
  ASSERT_TRUE(later && later->handover);
  auto launches = heard.wait_for(1);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].args, std::vector<std::string>{"a\xEF\xBF\xBD"
                                                       "b"});
}

TEST_F(SingleInstanceTest, TheNameIsFreeAgainOnceTheHolderIsGone) {
  {
    // The inner scope destroys the claim, and with it the holder, before the next claim is made.
    auto first = SingleInstance::claim(app_id_, {{}, "/"}, [](Launch) {});
    ASSERT_TRUE(first && first->holder);
  }
  auto next = SingleInstance::claim(app_id_, {{}, "/"}, [](Launch) {});
  ASSERT_TRUE(next) << next.error();
  EXPECT_NE(next->holder, nullptr);
}

TEST_F(SingleInstanceTest, AHolderThatLeavesInsteadOfTakingTheLaunchLeavesTheNameToUs) {
  tests::QuittingHolder quitting(app_id_);
  ASSERT_TRUE(quitting.owns_the_name());
  HeardLaunches heard;
  // This claim meets a holder that drops its connection instead of replying, and must then end up
  // holding the name itself.
  auto claim = SingleInstance::claim(app_id_, {{}, "/"}, heard.listener());
  ASSERT_TRUE(claim) << claim.error();
  ASSERT_NE(claim->holder, nullptr) << claim->handover.error();
  // A further launch shows that the new holder also listens, not only that it owns the name.
  auto later = SingleInstance::claim(app_id_, {{"--again"}, "/"}, [](Launch) {});
  ASSERT_TRUE(later && later->handover);
  EXPECT_EQ(heard.wait_for(1).size(), 1u);
}

TEST_F(SingleInstanceTest, NamesOfOtherApplicationsDoNotMeet) {
  auto ours = SingleInstance::claim(app_id_, {{}, "/"}, [](Launch) {});
  // The other id starts with ours, so a match by prefix would be caught here.
  auto theirs = SingleInstance::claim(app_id_ + ".other", {{}, "/"}, [](Launch) {});
  ASSERT_TRUE(ours && theirs);
  EXPECT_NE(ours->holder, nullptr);
  EXPECT_NE(theirs->holder, nullptr);
}

TEST(SingleInstanceWithoutBus, FailsSoThatTheApplicationRunsUnguarded) {
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied before setenv, which may invalidate the text that getenv returned.
  std::string previous = old ? old : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quvo-test-bus", 1);
  auto claim = SingleInstance::claim("test.quvo.nobus", {{}, "/"}, [](Launch) {});
  if (old)
    setenv("DBUS_SESSION_BUS_ADDRESS", previous.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_FALSE(claim);
}

}  // namespace
}  // namespace quvo::shell::gtk

namespace quvo::shell::services {
namespace {

// The guard as a plugin: the running instance passes a handed-over launch to its listeners and
// to the application's callback on the main thread; a later instance exits.
TEST(SingleInstancePlugin, ALaterInstanceHandsOverAndExitsWhileTheRunningOneHearsIt) {
  // Declared first, so the bus outlives both applications below.
  auto bus = tests::PrivateDesktop::start({.has_display = false});
  ASSERT_TRUE(bus) << bus.error();
  std::vector<std::string> order;
  auto launches = std::make_shared<SecondLaunches>();
  launches->listen([&order](core::AppHandle&, const Launch& launch) {
    order.push_back("listener:" + std::to_string(launch.args.size()));
  });
  tests::WindowlessApp running(
      {make_single_instance_plugin(
          launches, [&order](core::AppHandle&, const Launch&) { order.push_back("callback"); })},
      tests::lifecycle_setup());
  ASSERT_TRUE(running.app().setup_plugins());
  EXPECT_TRUE(running.exit_codes.empty());

  tests::WindowlessApp later({make_single_instance_plugin(std::make_shared<SecondLaunches>(),
                                                          [](core::AppHandle&, const Launch&) {})},
                             tests::lifecycle_setup());
  ASSERT_TRUE(later.app().setup_plugins());
  // The later instance does not fail its setup; it asks to exit with code 0, as a normal end.
  EXPECT_EQ(later.exit_codes, std::vector<int>{0});

  // The launch is queued for the main thread, so `order` stays empty until the queue is run here.
  running.main.run_until_idle(10000);
  // Both instances live in this process, so the launch carries this process's own arguments: with
  // two of them the first entry is "listener:2". The listener comes before the callback.
  EXPECT_EQ(order,
            (std::vector<std::string>{
                "listener:" + std::to_string(core::process_arguments().size()), "callback"}));
}

}  // namespace
}  // namespace quvo::shell::services

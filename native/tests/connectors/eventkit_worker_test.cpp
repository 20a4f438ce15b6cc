// Both calendar-store commands answer once from their worker thread, also when it fails.
#include "src/app/connectors/eventkit_worker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "src/app/connectors/calendar_events.hpp"
#include "src/app/connectors/reminders.hpp"
#include "tests/connectors/fake_event_store.hpp"

namespace quvo::app {
namespace {

using namespace std::chrono_literals;

struct CommandCase {
  const char* name;
  std::function<EventKitAnswer(const platform::EventStoreFactory&)> call;
};

class EventKitCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(EventKitCommand, FailsWithTheThreadErrorWhenTheWorkerEndsWithoutAnAnswer) {
  auto script = std::make_shared<tests::EventStoreScript>();
  script->query_throws = true;
  auto answer = GetParam().call(tests::fake_store_factory(script));
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "EventKit thread error");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EventKitCommand,
    testing::Values(CommandCase{"Events",
                                [](const platform::EventStoreFactory& factory) {
                                  return get_calendar_events(factory, 1, {100ms, 100ms});
                                }},
                    CommandCase{"Reminders",
                                [](const platform::EventStoreFactory& factory) {
                                  return get_reminders(factory, {100ms, 100ms});
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerFromEventKitThread, PassesTheWorkersAnswerOrErrorOn) {
  EXPECT_EQ(answer_from_eventkit_thread([](EventKitSender result) {
              result.send(std::string("[1]"));
            }).value_or("error"),
            "[1]");
  auto failed = answer_from_eventkit_thread(
      [](EventKitSender result) { result.send(shell::core::fail("writer failed")); });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "writer failed");
  auto dropped = answer_from_eventkit_thread([](EventKitSender) {});
  ASSERT_FALSE(dropped.ok());
  EXPECT_EQ(dropped.error(), "EventKit thread error");
}

}  // namespace
}  // namespace quvo::app

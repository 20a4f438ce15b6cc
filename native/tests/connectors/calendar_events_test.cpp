// The calendar events command: its worker thread, access waits and the answer text.
#include "src/app/connectors/calendar_events.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "tests/connectors/fake_event_store.hpp"
#include "tests/connectors/local_time.hpp"

namespace quvo::app {
namespace {

using namespace std::chrono_literals;
using tests::EventStoreScript;

constexpr EventKitWaits kShortWaits{100ms, 100ms};

class CalendarEvents : public tests::InZone {
 protected:
  std::shared_ptr<EventStoreScript> script_ = std::make_shared<EventStoreScript>();

  EventKitAnswer call(std::uint32_t days = 1) {
    return get_calendar_events(tests::fake_store_factory(script_), days, kShortWaits);
  }
};

TEST_F(CalendarEvents, WritesEachEventAsItsLocalTimesOfDayWithSortedKeys) {
  const auto at = [](int day, int hour, int minute) {
    return static_cast<double>(tests::local_seconds(2026, 3, day, hour, minute));
  };
  script_->events = {
      {"Standup", at(7, 9, 5) + 0.9, at(7, 10, 30)},
      {"Midnight \"launch\"", at(8, 0, 0), at(8, 12, 0)},
      {"Standup", at(9, 9, 5), at(9, 10, 30)},
  };
  auto answer = call(3);
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(*answer, R"([{"end":"10:30 AM","start":"9:05 AM","title":"Standup"},)"
                     R"({"end":"12:00 PM","start":"12:00 AM","title":"Midnight \"launch\""},)"
                     R"({"end":"10:30 AM","start":"9:05 AM","title":"Standup"}])");
}

TEST_F(CalendarEvents, AsksForTheWindowFromNowUntilTheGivenDays) {
  using namespace std::chrono;
  const double before = duration<double>(system_clock::now().time_since_epoch()).count();
  ASSERT_TRUE(call(0).ok());
  ASSERT_TRUE(call(2).ok());
  const double after = duration<double>(system_clock::now().time_since_epoch()).count();
  ASSERT_EQ(script_->windows.size(), 2u);
  EXPECT_EQ(script_->windows[0].first, script_->windows[0].second);
  EXPECT_GE(script_->windows[0].first, before);
  EXPECT_LE(script_->windows[1].first, after);
  EXPECT_DOUBLE_EQ(script_->windows[1].second - script_->windows[1].first, 2 * 86400.0);
}

TEST_F(CalendarEvents, AnswersAnEmptyListWithoutEvents) {
  EXPECT_EQ(call().value_or("error"), "[]");
}

struct NoAccessCase {
  const char* name;
  EventStoreScript::Access access;
};

class CalendarEventsWithoutAccess : public CalendarEvents,
                                    public testing::WithParamInterface<NoAccessCase> {};

TEST_P(CalendarEventsWithoutAccess, AnswersAnEmptyListAndNeverQueries) {
  script_->access = GetParam().access;
  script_->late_by = 400ms;
  script_->events = {{"Hidden", 0, 0}};
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(call().value_or("error"), "[]");
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_TRUE(script_->windows.empty());
  if (GetParam().access != EventStoreScript::Access::Refused) {
    // The worker keeps a sender of its own: only the limit ends a wait without an answer.
    EXPECT_GE(waited, kShortWaits.access);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Access, CalendarEventsWithoutAccess,
    testing::Values(NoAccessCase{"Refused", EventStoreScript::Access::Refused},
                    NoAccessCase{"DroppedUnanswered", EventStoreScript::Access::DroppedUnanswered},
                    // The grant arrives after the wait ended and changes nothing.
                    NoAccessCase{"GrantedLate", EventStoreScript::Access::GrantedLate}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvo::app

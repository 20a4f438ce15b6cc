// The local time of day of an event, and RFC 3339 moments in UTC.
#include "src/app/text/time_text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/connectors/local_time.hpp"

namespace quvo::app {
namespace {

// Checks format_event_time, which turns a count of seconds into local twelve-hour clock text, and
// rfc3339_utc, which writes a time point in UTC. The local cases use the InZone fixture and get
// their input from local_seconds, so the hour and minute put in are those expected back.
struct TimeCase {
  int hour;
  int minute;
  std::string text;
};

// InZone is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class FormatEventTime : public tests::InZone, public testing::WithParamInterface<TimeCase> {};

TEST_P(FormatEventTime, WritesTheTwelveHourClockWithoutALeadingZero) {
  EXPECT_EQ(format_event_time(tests::local_seconds(2026, 3, 7, GetParam().hour, GetParam().minute)),
            GetParam().text);
}

// Hours 0 and 12 are both written as 12 and differ only in AM and PM; 13 becomes 1.
INSTANTIATE_TEST_SUITE_P(Clock, FormatEventTime,
                         testing::Values(TimeCase{0, 5, "12:05 AM"}, TimeCase{0, 0, "12:00 AM"},
                                         TimeCase{0, 15, "12:15 AM"}, TimeCase{9, 5, "9:05 AM"},
                                         TimeCase{10, 30, "10:30 AM"}, TimeCase{11, 59, "11:59 AM"},
                                         TimeCase{12, 0, "12:00 PM"}, TimeCase{13, 30, "1:30 PM"},
                                         TimeCase{23, 59, "11:59 PM"}));

using EventTimeInZone = tests::InZone;

TEST_F(EventTimeInZone, IgnoresTheDateAndAnswersEmptyBeyondTheCalendar) {
  EXPECT_EQ(format_event_time(tests::local_seconds(2026, 7, 1, 9, 5)), "9:05 AM");
  EXPECT_EQ(format_event_time(tests::local_seconds(1969, 12, 31, 21, 0)), "9:00 PM");
  // This count lies some 292 billion years ahead, more than a 32-bit year can hold.
  EXPECT_EQ(format_event_time(std::numeric_limits<std::int64_t>::max()), "");
}

TEST(Rfc3339Utc, WritesTheFewestFractionDigitsThatHoldTheMoment) {
  using namespace std::chrono;
  const system_clock::time_point base{seconds(1'765'000'000)};
  EXPECT_EQ(rfc3339_utc(base), "2025-12-06T05:46:40+00:00");
  // Fraction digits come in groups of three, hence .120 and not .12.
  EXPECT_EQ(rfc3339_utc(base + milliseconds(120)), "2025-12-06T05:46:40.120+00:00");
  EXPECT_EQ(rfc3339_utc(base + microseconds(5)), "2025-12-06T05:46:40.000005+00:00");
  EXPECT_EQ(rfc3339_utc(base + nanoseconds(7)), "2025-12-06T05:46:40.000000007+00:00");
  // The second is rounded down, not toward zero: -0.5 s is second -1 plus 500 ms.
  EXPECT_EQ(rfc3339_utc(system_clock::time_point{} - milliseconds(500)),
            "1969-12-31T23:59:59.500+00:00");
}

}  // namespace
}  // namespace quvo::app

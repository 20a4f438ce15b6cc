// The calendar-file stand-in: access by setting, events with their zones and recurrences, reminders
// with their lists.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "src/platform/event_store.hpp"
#include "tests/connectors/local_time.hpp"

namespace quvo::platform {
namespace {

constexpr char kCalendar[] = R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//quvo tests//EN
X-WR-CALNAME:Errands
BEGIN:VEVENT
UID:floating
SUMMARY:Lunch\, with Sam
DTSTART:20260307T090500
DTEND:20260307T103000
END:VEVENT
BEGIN:VEVENT
UID:utc
SUMMARY:Call
DTSTART:20260307T200000Z
DTEND:20260307T203000Z
END:VEVENT
BEGIN:VEVENT
UID:berlin
SUMMARY:Berlin sync
DTSTART;TZID=Europe/Berlin:20260307T150000
DTEND;TZID=Europe/Berlin:20260307T160000
END:VEVENT
BEGIN:VEVENT
UID:daily
SUMMARY:Daily
DTSTART:20260306T120000Z
DTEND:20260306T121500Z
RRULE:FREQ=DAILY;COUNT=4
EXDATE:20260308T120000Z
END:VEVENT
BEGIN:VEVENT
UID:allday
SUMMARY:Holiday
DTSTART;VALUE=DATE:20260307
DTEND;VALUE=DATE:20260308
END:VEVENT
BEGIN:VEVENT
UID:later
SUMMARY:Next month
DTSTART:20260410T090000Z
DTEND:20260410T100000Z
END:VEVENT
BEGIN:VTODO
UID:t1
SUMMARY:Buy milk
DUE;VALUE=DATE:20260307
END:VTODO
BEGIN:VTODO
UID:t2
SUMMARY:Done already
STATUS:COMPLETED
END:VTODO
BEGIN:VTODO
UID:t3
SUMMARY:Finished too
COMPLETED:20260301T100000Z
END:VTODO
END:VCALENDAR
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//quvo tests//EN
BEGIN:VTODO
UID:t4
SUMMARY:No list
END:VTODO
END:VCALENDAR
)";

class CalendarFile : public tests::InZone {
 protected:
  void TearDown() override {
    ::unsetenv("QUVO_CALENDAR_FILE");
    std::filesystem::remove(path_);
    tests::InZone::TearDown();
  }

  void configure(const std::string& text) {
    std::ofstream(path_) << text;
    ::setenv("QUVO_CALENDAR_FILE", path_.c_str(), 1);
  }

  static bool access_of(EventStore& store) {
    bool events = false;
    bool reminders = false;
    store.request_full_access_to_events([&](bool granted) { events = granted; });
    store.request_full_access_to_reminders([&](bool granted) { reminders = granted; });
    EXPECT_EQ(events, reminders);
    return events;
  }

  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("quvo-calendar-" + std::to_string(::getpid()) + ".ics");
};

TEST_F(CalendarFile, RefusesAccessWithoutAReadableFile) {
  ::unsetenv("QUVO_CALENDAR_FILE");
  EXPECT_FALSE(access_of(*make_event_store()));
  ::setenv("QUVO_CALENDAR_FILE", "/nonexistent/calendar.ics", 1);
  EXPECT_FALSE(access_of(*make_event_store()));
  configure(kCalendar);
  EXPECT_TRUE(access_of(*make_event_store()));
}

TEST_F(CalendarFile, GivesTheOccurrencesThatOverlapTheWindow) {
  configure(kCalendar);
  const auto local = [](int day, int hour, int minute) {
    return static_cast<double>(tests::local_seconds(2026, 3, day, hour, minute));
  };
  auto events = make_event_store()->events_between(local(7, 0, 0), local(9, 0, 0));
  std::vector<std::tuple<std::string, double, double>> found;
  for (const auto& event : events)
    found.emplace_back(event.title, event.start_seconds, event.end_seconds);
  const double march_7_utc = 1772841600;  // 2026-03-07T00:00:00Z
  const std::vector<std::tuple<std::string, double, double>> expected = {
      {"Lunch, with Sam", local(7, 9, 5), local(7, 10, 30)},
      {"Call", march_7_utc + 20 * 3600, march_7_utc + 20.5 * 3600},
      // 15:00 in Berlin (UTC+1) is 14:00 UTC.
      {"Berlin sync", march_7_utc + 14 * 3600, march_7_utc + 15 * 3600},
      // The 8th is excluded; the 6th and 9th lie outside the window.
      {"Daily", march_7_utc + 12 * 3600, march_7_utc + 12.25 * 3600},
      {"Holiday", local(7, 0, 0), local(8, 0, 0)},
  };
  EXPECT_EQ(found, expected);
}

std::string recurring_calendar(const std::string& rule, const std::string& end) {
  return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//quvo tests//EN\nBEGIN:VEVENT\nUID:r\n"
         "SUMMARY:Again\nDTSTART:20260301T000000Z\nDTEND:" +
         end + "\nRRULE:" + rule + "\nEND:VEVENT\nEND:VCALENDAR\n";
}

constexpr double kMarch2Utc = 1772409600;  // 2026-03-02T00:00:00Z

// A rule dense enough to flood the answer gives at most 5000 occurrences of the event: the first
// ones of the window, each once and in order.
TEST_F(CalendarFile, CapsTheOccurrencesOfOneEvent) {
  configure(recurring_calendar("FREQ=SECONDLY", "20260301T000001Z"));
  auto events = make_event_store()->events_between(kMarch2Utc, kMarch2Utc + 7 * 86400);
  ASSERT_EQ(events.size(), 5000u);
  for (std::size_t i = 0; i < events.size(); ++i)
    ASSERT_EQ(events[i].start_seconds, kMarch2Utc + static_cast<double>(i)) << i;
}

// The walk goes window by window, and the windows' edges fall on the half hours of this
// window: occurrences there, with or without length, are each given once. One of no length at
// the window's very start does not overlap it.
TEST_F(CalendarFile, GivesEveryOccurrenceOfAWeekOnce) {
  const double start = kMarch2Utc + 1800;
  for (const auto& [end, first] : {std::pair{"20260301T000000Z", 1}, {"20260301T000500Z", 0}}) {
    configure(recurring_calendar("FREQ=MINUTELY;INTERVAL=30", end));
    auto events = make_event_store()->events_between(start, start + 7 * 86400);
    std::vector<double> starts;
    for (const auto& event : events) starts.push_back(event.start_seconds);
    std::vector<double> expected;
    for (int half_hour = first; half_hour < 7 * 48; ++half_hour)
      expected.push_back(start + half_hour * 1800.0);
    EXPECT_EQ(starts, expected) << end;
  }
}

TEST_F(CalendarFile, GivesEveryReminderWithItsListAndDueFields) {
  configure(kCalendar);
  std::optional<std::vector<Reminder>> fetched;
  make_event_store()->fetch_reminders([&](auto reminders) { fetched = std::move(reminders); });
  ASSERT_TRUE(fetched.has_value());
  ASSERT_EQ(fetched->size(), 4u);
  const auto& milk = (*fetched)[0];
  EXPECT_EQ(milk.title, "Buy milk");
  EXPECT_FALSE(milk.is_completed);
  ASSERT_TRUE(milk.due.has_value());
  EXPECT_EQ(milk.due->month, 3);
  EXPECT_EQ(milk.due->day, 7);
  EXPECT_EQ(milk.list_title, "Errands");
  EXPECT_TRUE((*fetched)[1].is_completed);
  EXPECT_TRUE((*fetched)[2].is_completed);
  EXPECT_EQ((*fetched)[3].title, "No list");
  EXPECT_FALSE((*fetched)[3].due.has_value());
  EXPECT_FALSE((*fetched)[3].list_title.has_value());
}

}  // namespace
}  // namespace quvo::platform

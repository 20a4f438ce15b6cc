// The iCalendar reader over any calendar file: the file is read as the setting names it, its
// events are asked for one week and its reminders fetched. Every event it gives overlaps the week.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "expect.hpp"
#include "src/platform/event_store.hpp"

namespace {

using quvo::fuzz::expect;

// The week the seeds' events fall in: from Monday 14 December 2026, 00:00 UTC.
constexpr double kWeekStart = 1797206400;
constexpr double kWeekEnd = kWeekStart + 7 * 86400;

std::string calendar_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  calendar_path = "/tmp/quvo-fuzz-calendar-" + std::to_string(getpid()) + ".ics";
  setenv("QUVO_CALENDAR_FILE", calendar_path.c_str(), 1);
  // Floating times are read in the user's zone; one with a daylight-saving change shows the most.
  setenv("TZ", "Europe/Berlin", 1);
  std::atexit([] { std::remove(calendar_path.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(calendar_path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto store = quvo::platform::make_event_store();
  for (const auto& event : store->events_between(kWeekStart, kWeekEnd)) {
    expect(event.start_seconds < kWeekEnd && event.end_seconds >= kWeekStart,
           "an event given for the week overlaps it");
  }
  store->fetch_reminders([](auto reminders) { (void)reminders; });
  return 0;
}

// The user's calendars and reminder lists, behind the system's access grant. A store is made for
// one call and used from one thread; its completions may run on any thread, even before the
// request that takes them returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quvo::platform {

struct CalendarEvent {
  std::string title;
  double start_seconds = 0;  // since the epoch, with the platform's fraction
  double end_seconds = 0;
};

// The due date's calendar fields as the reminder stores them; either may be unset or out of range.
struct DueDateComponents {
  std::int64_t month = 0;
  std::int64_t day = 0;
};

struct Reminder {
  std::string title;
  bool is_completed = false;
  std::optional<DueDateComponents> due;
  std::optional<std::string> list_title;  // none when the reminder belongs to no list
};

using AccessCompletion = std::function<void(bool granted)>;
// None when the store had no reminders to give.
using RemindersCompletion = std::function<void(std::optional<std::vector<Reminder>>)>;

class EventStore {
 public:
  virtual ~EventStore() = default;

  virtual void request_full_access_to_events(AccessCompletion completion) = 0;
  virtual void request_full_access_to_reminders(AccessCompletion completion) = 0;
  // Events of every calendar that overlap the span, in the store's own order.
  virtual std::vector<CalendarEvent> events_between(double start_seconds, double end_seconds) = 0;
  // Every reminder of every list, completed or not.
  virtual void fetch_reminders(RemindersCompletion completion) = 0;
};

using EventStoreFactory = std::function<std::unique_ptr<EventStore>()>;

// A fresh store on the system's calendar data; defined by the stand-in CMake compiles.
std::unique_ptr<EventStore> make_event_store();

}  // namespace quvo::platform

// The calendar store read from the iCalendar file that QUVO_CALENDAR_FILE names: its events are
// the VEVENTs (recurrences expanded), its reminders the VTODOs, and a VCALENDAR's X-WR-CALNAME the
// title of the list its reminders belong to. Without the setting, or when the file cannot be read,
// access is refused, as a Mac whose user said no.
#include "src/platform/event_store.hpp"

#include "shell/runtime/log.hpp"

#include <libical/ical.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace quvo::platform {
namespace {

constexpr char kCalendarFileSetting[] = "QUVO_CALENDAR_FILE";
// Like the Mac's store, an events query looks at most four years past its start.
constexpr double kLongestSpanSeconds = 1461 * 86400.0;
// More than any zone's offset from UTC, so floating times are never cut off by the first pass.
constexpr std::time_t kFloatingMargin = 86400;
// One event gives at most this many occurrences to a query: every day of the longest span, every
// hour of half a year; a rule that recurs every second cannot flood the answer.
constexpr std::size_t kMaxOccurrencesPerEvent = 5000;
constexpr std::time_t kFirstWindowSeconds = 86400;

struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

std::optional<std::string> read_calendar_file() {
  const char* path = std::getenv(kCalendarFileSetting);
  if (!path || !*path) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    shell::runtime::log(shell::runtime::LogLevel::Warn, "calendar",
                        std::string("cannot read ") + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

// One file may hold a single calendar or several, which the parser wraps in a root of its own.
std::vector<icalcomponent*> calendars_in(icalcomponent* root) {
  if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) return {root};
  std::vector<icalcomponent*> calendars;
  for (auto* calendar = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); calendar;
       calendar = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
    calendars.push_back(calendar);
  }
  return calendars;
}

std::vector<icalcomponent*> children(icalcomponent* parent, icalcomponent_kind kind) {
  std::vector<icalcomponent*> found;
  for (auto* child = icalcomponent_get_first_component(parent, kind); child;
       child = icalcomponent_get_next_component(parent, kind)) {
    found.push_back(child);
  }
  return found;
}

std::optional<std::string> calendar_name(icalcomponent* calendar) {
  for (auto* property = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); property;
       property = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
    const char* name = icalproperty_get_x_name(property);
    const char* value = icalproperty_get_x(property);
    if (name && value && std::string_view(name) == "X-WR-CALNAME") return std::string(value);
  }
  return std::nullopt;
}

std::string summary_of(icalcomponent* component) {
  const char* summary = icalcomponent_get_summary(component);
  return summary ? summary : "";
}

// Floating times and dates are wall-clock times of wherever the user is; the recurrence walk
// reports them as if they were UTC.
bool is_floating(const icaltimetype& time) {
  return icaltime_is_date(time) || (!icaltime_is_utc(time) && time.zone == nullptr);
}

double local_instant_of_wall_time(std::time_t wall_as_utc) {
  std::tm wall{};
  gmtime_r(&wall_as_utc, &wall);
  wall.tm_isdst = -1;
  return static_cast<double>(std::mktime(&wall));
}

// An all-day event ends where its DTEND day begins (one day without DTEND); the recurrence walk
// would stretch it to the end of that day.
std::optional<std::time_t> all_day_length(icalcomponent* event) {
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (!icaltime_is_date(start)) return std::nullopt;
  const icaltimetype end = icalcomponent_get_dtend(event);
  if (icaltime_is_null_time(end) || !icaltime_is_date(end)) return 86400;
  return icaltime_as_timet(end) - icaltime_as_timet(start);
}

bool overlaps(const std::pair<double, double>& span, double start, double end) {
  if (start == end) return span.first <= start && span.second > start;
  return span.first < end && span.second > start;
}

// What one event's walk keeps: the occurrences that overlap the query, as instants.
struct Occurrences {
  double query_start = 0;
  double query_end = 0;
  bool is_floating = false;
  std::optional<std::time_t> all_day_length;
  // Occurrences starting earlier were told by the walk's previous window.
  std::optional<std::time_t> told_before;
  std::vector<std::pair<double, double>> spans;
};

void collect_occurrence(icalcomponent*, icaltime_span* span, void* data) {
  auto& found = *static_cast<Occurrences*>(data);
  if (found.spans.size() >= kMaxOccurrencesPerEvent) return;
  if (found.told_before && span->start < *found.told_before) return;
  if (found.all_day_length) span->end = span->start + *found.all_day_length;
  const auto instants = found.is_floating ? std::pair(local_instant_of_wall_time(span->start),
                                                      local_instant_of_wall_time(span->end))
                                          : std::pair(static_cast<double>(span->start),
                                                      static_cast<double>(span->end));
  if (overlaps(instants, found.query_start, found.query_end)) found.spans.push_back(instants);
}

icaltimetype utc_time(std::time_t seconds) {
  return icaltime_from_timet_with_zone(seconds, 0, icaltimezone_get_utc_timezone());
}

// The event's occurrences in [first, last] that overlap the query, at most
// kMaxOccurrencesPerEvent of them, the earliest windows first. The span is walked in windows that
// double in length, so a rule as dense as every second stops soon after the cap instead of running
// through years of occurrences. Each later window also looks one second back, where an occurrence
// of no length on the edge between two windows would overlap neither, and skips what started before
// it.
void collect_occurrences(icalcomponent* event, std::time_t first, std::time_t last,
                         Occurrences& found) {
  std::time_t window = kFirstWindowSeconds;
  for (std::time_t from = first; from < last && found.spans.size() < kMaxOccurrencesPerEvent;) {
    const std::time_t to = last - from > window ? from + window : last;
    const bool is_first = from == first;
    found.told_before = is_first ? std::nullopt : std::optional<std::time_t>(from);
    icalcomponent_foreach_recurrence(event, utc_time(is_first ? first : from - 1), utc_time(to),
                                     collect_occurrence, &found);
    from = to;
    window *= 2;
  }
}

class CalendarFileStore : public EventStore {
 public:
  explicit CalendarFileStore(std::optional<std::string> text) : text_(std::move(text)) {}

  void request_full_access_to_events(AccessCompletion completion) override {
    completion(text_.has_value());
  }
  void request_full_access_to_reminders(AccessCompletion completion) override {
    completion(text_.has_value());
  }

  std::vector<CalendarEvent> events_between(double start_seconds, double end_seconds) override {
    std::vector<CalendarEvent> events;
    auto root = parse();
    if (!root) return events;
    end_seconds = std::min(end_seconds, start_seconds + kLongestSpanSeconds);
    const auto first = static_cast<std::time_t>(std::floor(start_seconds)) - kFloatingMargin;
    const auto last = static_cast<std::time_t>(std::ceil(end_seconds)) + kFloatingMargin;
    for (auto* calendar : calendars_in(root.get())) {
      for (auto* event : children(calendar, ICAL_VEVENT_COMPONENT)) {
        Occurrences found{start_seconds, end_seconds};
        found.is_floating = is_floating(icalcomponent_get_dtstart(event));
        found.all_day_length = all_day_length(event);
        collect_occurrences(event, first, last, found);
        for (const auto& span : found.spans)
          events.push_back({summary_of(event), span.first, span.second});
      }
    }
    return events;
  }

  void fetch_reminders(RemindersCompletion completion) override {
    auto root = parse();
    if (!root) return completion(std::nullopt);
    std::vector<Reminder> reminders;
    for (auto* calendar : calendars_in(root.get())) {
      const auto list_title = calendar_name(calendar);
      for (auto* todo : children(calendar, ICAL_VTODO_COMPONENT)) {
        Reminder reminder{summary_of(todo), is_completed(todo), due_of(todo), list_title};
        reminders.push_back(std::move(reminder));
      }
    }
    completion(std::move(reminders));
  }

 private:
  Component parse() const {
    if (!text_) return nullptr;
    return Component(icalparser_parse_string(text_->c_str()));
  }

  static bool is_completed(icalcomponent* todo) {
    return icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED ||
           icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) != nullptr;
  }

  // Only an explicit DUE counts, with its fields as written (no zone conversion), as a
  // reminder's due-date components are kept.
  static std::optional<DueDateComponents> due_of(icalcomponent* todo) {
    auto* due = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
    if (!due) return std::nullopt;
    const icaltimetype time = icalproperty_get_due(due);
    if (icaltime_is_null_time(time)) return std::nullopt;
    return DueDateComponents{time.month, time.day};
  }

  std::optional<std::string> text_;
};

}  // namespace

std::unique_ptr<EventStore> make_event_store() {
  return std::make_unique<CalendarFileStore>(read_calendar_file());
}

}  // namespace quvo::platform

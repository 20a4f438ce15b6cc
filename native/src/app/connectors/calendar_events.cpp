// The events between now and the given days ahead, on a worker thread; no access answers no items.
#include "src/app/connectors/calendar_events.hpp"

#include <chrono>
#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "src/app/connectors/connector_reply.hpp"
#include "src/app/connectors/rounding.hpp"
#include "src/app/text/time_text.hpp"

namespace quvo::app {
namespace {

double now_seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

EventKitAnswer get_calendar_events(const platform::EventStoreFactory& new_store, std::uint32_t days,
                                   EventKitWaits waits) {
  return answer_from_eventkit_thread([new_store, days, waits](EventKitSender result) {
    calendar_events_thread(std::move(result), new_store, days, waits);
  });
}

void calendar_events_thread(EventKitSender result, const platform::EventStoreFactory& new_store,
                            std::uint32_t days, EventKitWaits waits) {
  auto store = store_with_access(new_store, &platform::EventStore::request_full_access_to_events,
                                 waits.access);
  if (!store) {
    result.send(std::string(kNoItems));
    return;
  }
  const double start = now_seconds();
  const double end = start + static_cast<double>(days) * 86400.0;
  auto items = nlohmann::json::array();
  for (const auto& event : store->events_between(start, end)) {
    items.push_back({
        {"title", event.title},
        {"start", format_event_time(saturating_cast<std::int64_t>(event.start_seconds))},
        {"end", format_event_time(saturating_cast<std::int64_t>(event.end_seconds))},
    });
  }
  result.send(shell::core::to_json_text(items));
}

}  // namespace quvo::app

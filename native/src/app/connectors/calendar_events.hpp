// The calendar events of the coming days, as a JSON text of {end, start, title} objects. Any
// thread; blocks until the call's worker thread answers.
#pragma once

#include <cstdint>

#include "src/app/connectors/eventkit_worker.hpp"
#include "src/platform/event_store.hpp"

namespace quvo::app {

EventKitAnswer get_calendar_events(const platform::EventStoreFactory& new_store, std::uint32_t days,
                                   EventKitWaits waits = {});

// The worker: "[]" without access (refused, or no answer in time), else the events from now
// until `days` days on, with their times of day as format_event_time writes them.
void calendar_events_thread(EventKitSender result, const platform::EventStoreFactory& new_store,
                            std::uint32_t days, EventKitWaits waits);

}  // namespace quvo::app

// The reminders that are not completed, as a JSON text of {due, list, title} objects. Any thread;
// blocks until the call's worker thread answers.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/runtime/channel.hpp"
#include "src/app/connectors/eventkit_worker.hpp"
#include "src/platform/event_store.hpp"

namespace quvo::app {

EventKitAnswer get_reminders(const platform::EventStoreFactory& new_store,
                             EventKitWaits waits = {});

// The worker: "[]" without access; otherwise the fetched reminders, or none when the fetch gave
// nothing within its wait.
void reminders_thread(EventKitSender result, const platform::EventStoreFactory& new_store,
                      EventKitWaits waits);

// The fetch's completion: sends the incomplete reminders as a JSON array of items; a list sent
// after the worker stopped waiting is dropped.
platform::RemindersCompletion reminders_fetched_block(
    shell::runtime::Sender<nlohmann::json> waiting_thread);

// "Mar 7" from the due date's month and day; empty unless both are above 0.
std::string due_text(const platform::DueDateComponents& due);

}  // namespace quvo::app

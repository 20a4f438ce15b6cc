// Incomplete reminders only, due as "Mon day"; no access or a fetch past its wait answers no items.
#include "src/app/connectors/reminders.hpp"

#include <array>
#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "src/app/connectors/connector_reply.hpp"

namespace quvo::app {
namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string due_text(const platform::DueDateComponents& due) {
  if (due.month <= 0 || due.day <= 0) return {};
  const std::string month =
      due.month <= 12 ? kMonths[static_cast<std::size_t>(due.month - 1)] : "?";
  return month + " " + std::to_string(due.day);
}

platform::RemindersCompletion reminders_fetched_block(
    shell::runtime::Sender<nlohmann::json> waiting_thread) {
  return [waiting_thread](std::optional<std::vector<platform::Reminder>> reminders) mutable {
    auto items = nlohmann::json::array();
    for (const auto& reminder : reminders.value_or(std::vector<platform::Reminder>{})) {
      if (reminder.is_completed) continue;
      items.push_back({
          {"title", reminder.title},
          {"list", reminder.list_title.value_or("")},
          {"due", reminder.due ? due_text(*reminder.due) : ""},
      });
    }
    (void)waiting_thread.try_send(std::move(items));
  };
}

EventKitAnswer get_reminders(const platform::EventStoreFactory& new_store, EventKitWaits waits) {
  return answer_from_eventkit_thread([new_store, waits](EventKitSender result) {
    reminders_thread(std::move(result), new_store, waits);
  });
}

void reminders_thread(EventKitSender result, const platform::EventStoreFactory& new_store,
                      EventKitWaits waits) {
  auto store = store_with_access(new_store, &platform::EventStore::request_full_access_to_reminders,
                                 waits.access);
  if (!store) {
    result.send(std::string(kNoItems));
    return;
  }
  auto [own_sender, receiver] = shell::runtime::unbounded<nlohmann::json>();
  store->fetch_reminders(reminders_fetched_block(own_sender));
  auto fetched = receiver.recv_for(waits.reminder_fetch);
  const auto items = fetched.has_value() ? std::move(*fetched.value) : nlohmann::json::array();
  result.send(shell::core::to_json_text(items));
}

}  // namespace quvo::app

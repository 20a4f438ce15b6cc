// Every row runs as a task, its arguments decoded there first.
#include "src/app/dispatch/connector_commands.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "src/app/connectors/battery.hpp"
#include "src/app/connectors/calendar_entry.hpp"
#include "src/app/connectors/calendar_events.hpp"
#include "src/app/connectors/compose_email.hpp"
#include "src/app/connectors/contacts.hpp"
#include "src/app/connectors/focus.hpp"
#include "src/app/connectors/health_summary.hpp"
#include "src/app/connectors/mail.hpp"
#include "src/app/connectors/reminders.hpp"
#include "src/app/connectors/screenshot.hpp"
#include "src/platform/display_capture.hpp"
#include "src/platform/event_store.hpp"
#include "src/platform/health_store.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;
using nlohmann::json;

// Connector answers reach the page as JSON strings holding JSON, which it parses itself.
core::Result<json> as_text_value(const core::Result<std::string>& text) {
  if (!text) return text.failure();
  return json(*text);
}

}  // namespace

std::vector<core::Command> connector_command_rows(ConnectorSeams seams) {
  auto new_event_store = std::move(seams.new_event_store);
  auto health_kit = std::move(seams.health_kit);
  auto displays = std::move(seams.displays);

  return {
      core::task_command("get_calendar_events",
                         [new_event_store](const core::Call& call) -> core::Result<json> {
                           auto days = call.args.u32("days");
                           if (!days) return days.failure();
                           return as_text_value(get_calendar_events(new_event_store, *days));
                         }),
      core::task_command("get_reminders",
                         [new_event_store](const core::Call&) {
                           return as_text_value(get_reminders(new_event_store));
                         }),
      core::task_command("get_health_data",
                         [health_kit](const core::Call&) -> core::Result<json> {
                           return json(get_health_data(health_kit));
                         }),
      core::task_command("read_email",
                         [](const core::Call& call) -> core::Result<json> {
                           auto count = call.args.u32("count");
                           if (!count) return count.failure();
                           return json(read_email(call.app.blocking(), *count));
                         }),
      core::task_command("get_contacts",
                         [](const core::Call& call) -> core::Result<json> {
                           auto query = call.args.string("query");
                           if (!query) return query.failure();
                           return as_text_value(get_contacts(*query));
                         }),
      core::task_command("compose_email",
                         [](const core::Call& call) -> core::Result<json> {
                           auto to = call.args.string("to");
                           if (!to) return to.failure();
                           auto subject = call.args.string("subject");
                           if (!subject) return subject.failure();
                           auto body = call.args.string("body");
                           if (!body) return body.failure();
                           return compose_email(*to, *subject, *body);
                         }),
      core::task_command("create_calendar_event",
                         [](const core::Call& call) -> core::Result<json> {
                           auto title = call.args.string("title");
                           if (!title) return title.failure();
                           auto start_ms = call.args.i64("startMs");
                           if (!start_ms) return start_ms.failure();
                           auto end_ms = call.args.i64("endMs");
                           if (!end_ms) return end_ms.failure();
                           auto notes = call.args.string("notes");
                           if (!notes) return notes.failure();
                           return create_calendar_event(*title, *start_ms, *end_ms, *notes);
                         }),
      core::task_command("get_battery_status",
                         [](const core::Call&) { return as_text_value(get_battery_status()); }),
      core::task_command(
          "get_focus_mode",
          [](const core::Call&) -> core::Result<json> { return json(get_focus_mode()); }),
      core::task_command(
          "capture_screen",
          [displays](const core::Call&) { return as_text_value(capture_screen(*displays)); }),
  };
}

}  // namespace quvo::app

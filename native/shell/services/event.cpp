// The page's event commands check each name first; emit_to reaches the same listeners as emit.
#include "shell/services/event.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/runtime/log.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

core::Result<std::string> event_name(const core::Args& args) {
  auto event = args.string("event");
  if (!event) return event.failure();
  if (!core::EventBus::is_valid_name(*event))
    return core::fail(args.error(
        "event", "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`."));
  return *event;
}

core::Result<json> listen(const core::Call& call) {
  auto event = event_name(call.args);
  if (!event) return event.failure();
  auto handler = call.args.u32("handler");
  if (!handler) return handler.failure();
  return json(call.app.events().listen_page(*event, *handler));
}

core::Result<json> unlisten(const core::Call& call) {
  auto event = event_name(call.args);
  if (!event) return event.failure();
  auto id = call.args.u32("eventId");
  if (!id) return id.failure();
  call.app.events().unlisten_page(*event, *id);
  return json();
}

// Tracing the page's emissions (names only, never payloads) helps tests watch the page's signals.
bool is_tracing_page_events() {
  static const bool tracing = std::getenv("QUVO_TRACE_PAGE_EVENTS") != nullptr;
  return tracing;
}

// One window: an emission to a target reaches the same listeners as a global one.
core::Result<json> emit(const core::Call& call) {
  auto event = event_name(call.args);
  if (!event) return event.failure();
  if (is_tracing_page_events())
    runtime::log(runtime::LogLevel::Info, "event", "page emitted " + *event);
  call.app.emit(*event, call.args.value("payload"));
  return json();
}

}  // namespace

core::Plugin make_event_plugin() {
  return {"event",
          {core::inline_command("listen", listen), core::inline_command("unlisten", unlisten),
           core::inline_command("emit", emit), core::inline_command("emit_to", emit)},
          {}};
}

}  // namespace quvo::shell::services

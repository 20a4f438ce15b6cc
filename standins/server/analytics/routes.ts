// The analytics area: usage events and user feedback, kept for inspection and never answered with more than a receipt.
import { forAnyone } from "../auth/session";
import type { RequestContext } from "../http/context";
import { arrayField, jsonObject, nonBlankField, optionalObject, optionalString, stringField } from "../http/fields";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { appendCapped, takeId } from "../store/state";
import type { User } from "../auth/state";

const kKeptEvents = 1000;

function recordEvent(ctx: RequestContext, user: User | null, services: Services): Reply {
  const body = jsonObject(ctx);
  appendCapped(
    services.state.events,
    {
      userId: user?.id ?? null,
      sessionId: optionalString(body, "session_id") ?? null,
      name: nonBlankField(body, "name"),
      properties: optionalObject(body, "properties") ?? {},
      receivedAt: isoNow(services),
    },
    kKeptEvents,
  );
  return json({ ok: true }, 202);
}

function recordFeedback(ctx: RequestContext, user: User | null, services: Services): Reply {
  const body = jsonObject(ctx);
  if (body.context !== undefined) arrayField(body, "context");
  const report = {
    id: takeId(services.state, "feedback"),
    userId: user?.id ?? null,
    type: stringField(body, "type"),
    message: nonBlankField(body, "message"),
    voiceState: optionalString(body, "voice_state") ?? null,
    receivedAt: isoNow(services),
  };
  appendCapped(services.state.feedback, report, kKeptEvents);
  return json({ ok: true, id: report.id }, 201);
}

export function analyticsRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/events", handle: forAnyone(services, recordEvent) },
    { method: "POST", path: "/feedback", handle: forAnyone(services, recordFeedback) },
  ];
}

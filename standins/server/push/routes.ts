// The push area: browser push subscriptions, and notification requests that are recorded, not delivered.
import { forAnyone } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, objectField, optionalObject, stringField } from "../http/fields";
import { badRequest, notFound } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { appendCapped } from "../store/state";
import type { User } from "../auth/state";

const kKeptNotifications = 200;

function endpointOf(text: string): string {
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    throw badRequest('"endpoint" must be an https address');
  }
  if (url.protocol !== "https:") throw badRequest('"endpoint" must be an https address');
  return text;
}

function keysOf(subscription: Record<string, unknown>): Record<string, string> {
  const keys = optionalObject(subscription, "keys") ?? {};
  return Object.fromEntries(Object.keys(keys).map((name) => [name, stringField(keys, name)]));
}

// The owner is whoever the bearer token says, never a user id named in the body.
function subscribe(ctx: RequestContext, user: User | null, services: Services): Reply {
  const subscription = objectField(jsonObject(ctx), "subscription");
  const endpoint = endpointOf(stringField(subscription, "endpoint"));
  const record = { endpoint, keys: keysOf(subscription), userId: user?.id ?? null, subscribedAt: isoNow(services) };
  const list = services.state.pushSubscriptions;
  const index = list.findIndex((known) => known.endpoint === endpoint);
  if (index >= 0) list[index] = record;
  else list.push(record);
  return json({ ok: true }, 201);
}

function unsubscribe(ctx: RequestContext, _user: User | null, services: Services): Reply {
  const endpoint = stringField(jsonObject(ctx), "endpoint");
  const before = services.state.pushSubscriptions.length;
  services.state.pushSubscriptions = services.state.pushSubscriptions.filter((s) => s.endpoint !== endpoint);
  return json({ ok: true, removed: services.state.pushSubscriptions.length < before });
}

function notify(ctx: RequestContext, _user: User | null, services: Services): Reply {
  const body = jsonObject(ctx);
  const endpoint = stringField(body, "endpoint");
  if (!services.state.pushSubscriptions.some((s) => s.endpoint === endpoint)) {
    throw notFound("Unknown push subscription");
  }
  appendCapped(
    services.state.pushNotifications,
    { endpoint, body: stringField(body, "body"), receivedAt: isoNow(services) },
    kKeptNotifications,
  );
  return json({ ok: true, delivered: false, note: "The local stand-in records notifications and sends none." }, 202);
}

export function pushRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/push/subscribe", handle: forAnyone(services, subscribe) },
    { method: "POST", path: "/push/unsubscribe", handle: forAnyone(services, unsubscribe) },
    { method: "POST", path: "/push/notify", handle: forAnyone(services, notify) },
  ];
}

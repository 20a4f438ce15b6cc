// The sync area: memory-context entries per device and conversation turns with time cursors.
import { forUser } from "../auth/session";
import { header, type RequestContext } from "../http/context";
import { jsonObject, nonBlankField, objectList, stringField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import type { User } from "../auth/state";

const kMaxPageSize = 200;
const kMaxPushBatch = 50;

function pushContext(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const deviceId = stringField(body, "device_id");
  const entries = objectList(body, "entries").map((entry) => ({
    key: nonBlankField(entry, "key"),
    value: stringField(entry, "value"),
  }));
  const stored = services.state.contextEntries;
  for (const { key, value } of entries) {
    const existing = stored.find((e) => e.userId === user.id && e.deviceId === deviceId && e.key === key);
    if (existing) {
      existing.value = value;
      existing.updatedAt = isoNow(services);
    } else {
      stored.push({ userId: user.id, deviceId, key, value, updatedAt: isoNow(services) });
    }
  }
  return json({ ok: true, stored: entries.length });
}

// A device gets the other devices' entries, not its own back: the page adds pulled relationship
// weights to its local ones, so its own entries would double them on every pull.
function pullContext(ctx: RequestContext, user: User, services: Services): Reply {
  const asking = header(ctx, "x-device-fingerprint") ?? "";
  const entries = services.state.contextEntries
    .filter((entry) => entry.userId === user.id && (asking === "" || entry.deviceId !== asking))
    .sort((a, b) => a.updatedAt.localeCompare(b.updatedAt))
    .map((entry) => ({ key: entry.key, value: entry.value, updated_at: entry.updatedAt }));
  return json({ entries });
}

function instant(text: string, field: string): number {
  const time = Date.parse(text);
  if (Number.isNaN(time)) throw badRequest(`"${field}" must be a date`);
  return time;
}

function pageSize(ctx: RequestContext): number {
  const text = ctx.query.get("limit");
  if (text === null) return kMaxPageSize;
  const limit = Number(text);
  if (!/^\d+$/.test(text) || limit < 1 || limit > kMaxPageSize) {
    throw badRequest(`"limit" must be a whole number from 1 to ${kMaxPageSize}`);
  }
  return limit;
}

function pullConversations(ctx: RequestContext, user: User, services: Services): Reply {
  const sinceText = ctx.query.get("since");
  const since = sinceText === null ? -Infinity : instant(sinceText, "since");
  const limit = pageSize(ctx);
  const turns = services.state.conversations
    .filter((turn) => turn.userId === user.id && Date.parse(turn.turnAt) > since)
    .sort((a, b) => Date.parse(a.turnAt) - Date.parse(b.turnAt))
    .slice(0, limit)
    .map((turn) => ({
      device_id: turn.deviceId,
      turn_at: turn.turnAt,
      user_message: turn.userMessage,
      assistant_message: turn.assistantMessage,
    }));
  return json({ turns });
}

function pushConversations(ctx: RequestContext, user: User, services: Services): Reply {
  const turns = objectList(jsonObject(ctx), "turns");
  if (turns.length > kMaxPushBatch) throw badRequest(`At most ${kMaxPushBatch} turns per request`);
  const parsed = turns.map((turn) => ({
    userId: user.id,
    deviceId: nonBlankField(turn, "device_id"),
    turnAt: new Date(instant(stringField(turn, "turn_at"), "turn_at")).toISOString(),
    userMessage: stringField(turn, "user_message"),
    assistantMessage: stringField(turn, "assistant_message"),
  }));
  const stored = services.state.conversations;
  let added = 0;
  for (const turn of parsed) {
    // A device that pushes a turn again (an interrupted sync) does not make a second copy.
    const isKnown = stored.some(
      (t) => t.userId === user.id && t.deviceId === turn.deviceId && t.turnAt === turn.turnAt,
    );
    if (!isKnown) {
      stored.push(turn);
      added += 1;
    }
  }
  return json({ ok: true, stored: added });
}

export function syncRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/sync/context", handle: forUser(services, pushContext) },
    { method: "GET", path: "/sync/context", handle: forUser(services, pullContext) },
    { method: "GET", path: "/sync/conversations", handle: forUser(services, pullConversations) },
    { method: "POST", path: "/sync/conversations", handle: forUser(services, pushConversations) },
  ];
}

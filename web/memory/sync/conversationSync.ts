// Conversation sync, when the user asks for it: other devices' turns come in page by page, this
// device's go out in batches, and each direction keeps a cursor that moves only over work that
// succeeded, so an interrupted sync resumes where it stopped.
import { getDeviceId, ownDeviceIds } from "./deviceIdentity";
import { localStore, type Turn } from "../store";
import { getWithBearer, postJson, successfulAnswer, withinSyncLimit } from "./serverRequests";
import { reportDropped } from "../../logging";
import { isRecord } from "../../decode";

const pullCursorKey = "last_sync_pull_cursor";
const pushCursorKey = "last_sync_push_cursor";
const pageSize = 200;
const batchSize = 50;
const importedPrefix = "sync-";

interface WireTurn {
  device_id: string;
  turn_at: string;
  user_message: string;
  assistant_message: string;
}

function wireTurns(answer: unknown): WireTurn[] {
  if (!isRecord(answer) || !Array.isArray(answer.turns)) return [];
  return answer.turns.filter(
    (turn): turn is WireTurn =>
      isRecord(turn) &&
      typeof turn.device_id === "string" &&
      typeof turn.turn_at === "string" &&
      typeof turn.user_message === "string" &&
      typeof turn.assistant_message === "string",
  );
}

function pagePath(cursor: string): string {
  return cursor === ""
    ? `/api/sync/conversations?limit=${pageSize}`
    : `/api/sync/conversations?since=${encodeURIComponent(cursor)}&limit=${pageSize}`;
}

// The server's own time text stays the cursor; a turn whose time does not parse is neither stored
// nor used as the cursor (the server could not take it back as "since").
const timeOf = (turn: WireTurn) => Date.parse(turn.turn_at);

/** Takes the turns of the user's other devices; answers how many. */
export async function pullConversations(token: string): Promise<number> {
  const ownIds = ownDeviceIds();
  let cursor = await localStore.getMeta(pullCursorKey);
  let taken = 0;
  for (;;) {
    const page = pagePath(cursor);
    const turns = wireTurns(await withinSyncLimit((signal) => successfulAnswer(getWithBearer(page, token, {}, signal))));
    if (turns.length === 0) return taken;
    for (const turn of turns) {
      if (ownIds.has(turn.device_id) || Number.isNaN(timeOf(turn))) continue;
      await localStore.importTurn({
        id: `${importedPrefix}${turn.device_id}-${turn.turn_at}`,
        sessionId: `${importedPrefix}${turn.device_id}`,
        userMessage: turn.user_message,
        assistantMessage: turn.assistant_message,
        createdAt: timeOf(turn),
      });
      taken += 1;
    }
    const last = turns.findLast((turn) => !Number.isNaN(timeOf(turn)));
    // A page that cannot move the cursor would be asked for again and again.
    if (!last || last.turn_at === cursor) return taken;
    cursor = last.turn_at;
    await localStore.setMeta(pullCursorKey, cursor);
    if (turns.length < pageSize) return taken;
  }
}

function onWire(turn: Turn, deviceId: string): WireTurn {
  return {
    device_id: deviceId,
    turn_at: new Date(turn.createdAt).toISOString(),
    user_message: turn.userMessage,
    assistant_message: turn.assistantMessage,
  };
}

/** Sends this device's turns made since the last push. */
export async function pushConversations(token: string): Promise<void> {
  const deviceId = getDeviceId();
  const since = Number(await localStore.getMeta(pushCursorKey)) || 0;
  // Imported turns are other devices'; a turn whose texts cannot be opened would go out empty.
  const pending = (await localStore.listTurns())
    .filter((turn) => !turn.id.startsWith(importedPrefix) && turn.createdAt > since && !turn.unreadable)
    .sort((a, b) => a.createdAt - b.createdAt);
  let cursor = since;
  for (let at = 0; at < pending.length; at += batchSize) {
    const batch = pending.slice(at, at + batchSize);
    const turns = batch.map((turn) => onWire(turn, deviceId));
    const sent = await withinSyncLimit((signal) => postJson("/api/sync/conversations", token, { turns }, signal)).then(
      (response) => response.ok,
      reportDropped("conversationSync: push", false),
    );
    if (!sent) break;
    cursor = batch.at(-1)!.createdAt;
  }
  if (cursor !== since) await localStore.setMeta(pushCursorKey, String(cursor));
}

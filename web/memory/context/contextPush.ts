// Pushing the memory context to the server: debounced after every memory change, so that a burst of
// changes travels as one request. Page thread; at most one push waits at a time.
import { getAccessToken } from "../../api";
import { contextEntries, profileSectionKeys, type MemorySnapshot } from "./contextEntries";
import { getDeviceId, postJson, withinSyncLimit } from "../sync";
import { localStore } from "../store";
import { isMemorySyncOn } from "./memorySyncSwitch";
import { personaAddendumKey, profileKey } from "./metadataKeys";
import { reportDropped } from "../../logging";

const pushDelayMs = 5_000;

let waiting: ReturnType<typeof setTimeout> | undefined;

async function snapshot(): Promise<MemorySnapshot> {
  const text = (key: string) => localStore.getMeta(key).catch(reportDropped("contextPush: getMeta", ""));
  const [entities, relationships, profile, personaAddendum, embeddings, ...sectionValues] = await Promise.all([
    localStore.allEntities().catch(reportDropped("contextPush: allEntities", [])),
    localStore.allRelationships().catch(reportDropped("contextPush: allRelationships", [])),
    text(profileKey),
    text(personaAddendumKey),
    localStore.allEmbeddings().catch(reportDropped("contextPush: allEmbeddings", [])),
    ...profileSectionKeys.map(text),
  ]);
  const sections = Object.fromEntries(profileSectionKeys.map((key, i) => [key, sectionValues[i] ?? ""]));
  return { entities, relationships, profile, personaAddendum, embeddings, sections } as MemorySnapshot;
}

/** Sends the memory context now; signed in and with memory sync on only. The answer is not read. */
export async function pushMemoryContext(): Promise<void> {
  const token = getAccessToken();
  if (!token || !isMemorySyncOn()) return;
  const entries = contextEntries(await snapshot());
  if (entries.length === 0) return;
  const body = { device_id: getDeviceId(), entries };
  await withinSyncLimit((signal) => postJson("/api/sync/context", token, body, signal)).catch(reportDropped("contextPush: withinSyncLimit"));
}

/** Starts (or restarts) the 5 s wait before a push; returns at once. */
export function scheduleContextPush(): Promise<void> {
  if (typeof setTimeout !== "function") {
    pushMemoryContext().catch(reportDropped("contextPush: pushMemoryContext"));
    return Promise.resolve();
  }
  if (waiting !== undefined) clearTimeout(waiting);
  waiting = setTimeout(() => {
    waiting = undefined;
    pushMemoryContext().catch(reportDropped("contextPush: pushMemoryContext"));
  }, pushDelayMs);
  return Promise.resolve();
}

/** Sends a push that is still waiting for its timer now (before a pull overwrites what it would send). */
export async function flushContextPush(): Promise<void> {
  if (waiting === undefined) return;
  clearTimeout(waiting);
  waiting = undefined;
  await pushMemoryContext().catch(reportDropped("contextPush: pushMemoryContext"));
}

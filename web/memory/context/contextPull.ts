// Pulling the memory context of the user's other devices from the server. Pulls asked for while one
// runs (mount, visibility, the timer and sign-in come close together) share it.
import { flushContextPush } from "./contextPush";
import { mergeContext, type PulledEntry } from "./contextMerge";
import { getDeviceId, getWithBearer, successfulAnswer, withinSyncLimit } from "../sync";
import { localStore } from "../store";
import { isMemorySyncOn } from "./memorySyncSwitch";
import { isRecord } from "../../decode";

let running: Promise<void> | null = null;

function pulledEntries(answer: unknown): PulledEntry[] | null {
  if (!isRecord(answer) || !Array.isArray(answer.entries)) return null;
  const entries = answer.entries.filter(
    (entry): entry is PulledEntry => isRecord(entry) && typeof entry.key === "string" && typeof entry.value === "string",
  );
  return entries.map((entry) => ({ ...entry, updated_at: String(entry.updated_at ?? "") }));
}

async function pullOnce(token: string): Promise<void> {
  if (!isMemorySyncOn()) return;
  // A change still waiting to be pushed goes first, or the merge would overwrite it unsent.
  await flushContextPush();
  const deviceId = getDeviceId();
  const headers: Record<string, string> = deviceId === "" ? {} : { "x-device-fingerprint": deviceId };
  const answer = await withinSyncLimit((signal) => successfulAnswer(getWithBearer("/api/sync/context", token, headers, signal)));
  const entries = pulledEntries(answer);
  if (entries) await mergeContext(localStore, entries);
}

/** A failed request changes nothing; a local store failure during the merge rejects. */
export function pullMemoryContext(token: string): Promise<void> {
  running ??= pullOnce(token).finally(() => {
    running = null;
  });
  return running;
}

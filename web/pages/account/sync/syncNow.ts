// "Sync Now": what goes out first, what comes in after, and the time it is recorded under. A failing
// step does not stop the others.
import { localStore, pullConversations, pullMemoryContext, pushConversations, scheduleContextPush } from "../../../memory";

export interface SyncKinds {
  memory: boolean;
  conversations: boolean;
}

export const lastSyncKey = "last_sync_at";

export function canSyncNow(kinds: SyncKinds, isSyncing: boolean): boolean {
  return !isSyncing && (kinds.memory || kinds.conversations);
}

const settle = (steps: (Promise<unknown> | null)[]) => Promise.allSettled(steps.filter((step) => step !== null));

/** Answers the time recorded as the last sync (ISO 8601). */
export async function syncNow(token: string, kinds: SyncKinds, now: () => Date = () => new Date()): Promise<string> {
  await settle([
    kinds.memory ? scheduleContextPush() : null,
    kinds.conversations ? pushConversations(token) : null,
  ]);
  await settle([
    kinds.memory ? pullMemoryContext(token) : null,
    kinds.conversations ? pullConversations(token) : null,
  ]);
  const at = now().toISOString();
  await localStore.setMeta(lastSyncKey, at);
  return at;
}

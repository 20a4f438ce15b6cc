// What the talk screen starts when it mounts besides its session: the local store's upkeep, the
// device's registration and the memory sync while signed in, web push, and a pull then push of the
// memory context whenever the page is shown again and every five minutes. Every
// failure is dropped: none of it may keep the screen from working.
import { apiPost, getAccessToken } from "../../api";
import {
  deviceName,
  localStore,
  pullMemoryContext,
  registerFingerprint,
  scheduleContextPush,
} from "../../memory";
import { isNativeHost } from "../../native";
import { registerPushAtStart } from "../../push";
import type { Timers } from "../shared/timers";
import { bestEffort, reportDropped } from "../../logging";

export const kContextSyncMs = 300_000;

async function keepLocalStore(): Promise<void> {
  // The desktop's database is the app's own; only a browser may evict a page's storage.
  if (!isNativeHost()) await localStore.requestPersistentStorage().catch(reportDropped("talkScreenStart: requestPersistentStorage"));
  await localStore.purgeOldTurns().catch(reportDropped("talkScreenStart: purgeOldTurns"));
}

async function registerDevice(): Promise<void> {
  const fingerprint = await registerFingerprint();
  if (fingerprint !== "") await apiPost("/api/auth/device", { fingerprint, name: deviceName() });
}

async function syncContext(token: string): Promise<void> {
  await pullMemoryContext(token);
  await scheduleContextPush();
}

function syncIfSignedIn(): void {
  const token = getAccessToken();
  if (token !== null) bestEffort(syncContext(token), "talkScreenStart: syncContext");
}

/** Returns what ends the visibility listener and the timer. */
export function startTalkScreen(timers: Timers): () => void {
  bestEffort(keepLocalStore(), "talkScreenStart: keepLocalStore");
  const token = getAccessToken();
  if (token !== null) {
    bestEffort(registerDevice(), "talkScreenStart: registerDevice");
    bestEffort(syncContext(token), "talkScreenStart: syncContext");
  }
  bestEffort(registerPushAtStart(token !== null), "talkScreenStart: registerPushAtStart");

  const onVisibility = () => {
    if (document.visibilityState === "visible") syncIfSignedIn();
  };
  document.addEventListener("visibilitychange", onVisibility);
  const timer = timers.setInterval(syncIfSignedIn, kContextSyncMs);
  return () => {
    document.removeEventListener("visibilitychange", onVisibility);
    timers.clearInterval(timer);
  };
}

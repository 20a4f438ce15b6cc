// Whether this browser has finished or skipped the first-run tour. Every reader follows the window's
// storage events, so the tour's own finish and another tab's change reach them alike.
import { useStoredValue } from "../api";
import { keep } from "../storage";

export const kWalkthroughSeenKey = "quvo_walkthrough_seen";

/** True while the flag is absent or empty; false outside a browser. */
export function useWalkthroughUnseen(): boolean {
  const seen = useStoredValue(kWalkthroughSeenKey);
  return typeof window !== "undefined" && !seen;
}

/** Stores the flag and tells every reader. A refused write leaves the tour unseen for the next load. */
export function markWalkthroughSeen(): void {
  keep(kWalkthroughSeenKey, "1");
  window.dispatchEvent(new StorageEvent("storage", { key: kWalkthroughSeenKey, newValue: "1" }));
}

// Whether this device's store was found damaged at its opening and started afresh, so the person can
// be told once that the history kept here is gone. Held for the page's life until dismissed.
import { useSyncExternalStore } from "react";

let isReset = false;
const listeners = new Set<() => void>();

function setReset(value: boolean): void {
  if (isReset === value) return;
  isReset = value;
  for (const listener of listeners) listener();
}

export function noteStoreReset(): void {
  setReset(true);
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Whether the notice is due, and how to put it away for good. */
export function useStoreReset(): { isReset: boolean; dismiss: () => void } {
  const current = useSyncExternalStore(subscribe, () => isReset);
  return { isReset: current, dismiss: () => setReset(false) };
}

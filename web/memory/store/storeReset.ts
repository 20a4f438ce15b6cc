// What the person should know of this device's store: it was found damaged and started afresh, it
// is intact but cannot be read, cannot be saved to, is held by another program, has no room left on
// its disk, or waits for a change cut off in a folder that takes no writes, or no keyring keeps its
// key. A reset and a missing keyring are held until dismissed, and a missing keyring is told once a
// run; the others also go once the store opens sound again.
import { useSyncExternalStore } from "react";
import { sql } from "../../native";
import { onSecretOutsideKeyring } from "../cipher";
import { keep, readKept } from "../../storage";

export type StoreNotice =
  | "reset"
  | "unreadable"
  | "readOnly"
  | "busy"
  | "diskFull"
  | "journalLeft"
  | "noKeyring";

const heldUntilDismissed: ReadonlySet<StoreNotice> = new Set(["reset", "noKeyring"]);

let current: StoreNotice | null = null;
const listeners = new Set<() => void>();

function setNotice(value: StoreNotice | null): void {
  if (current === value) return;
  current = value;
  for (const listener of listeners) listener();
}

export function noteStoreReset(): void {
  setNotice("reset");
}

// Kept for the app's run (its pages come and go), so that the person is told once, not on every page.
const toldNoKeyringKey = "quvo_told_no_keyring";

onSecretOutsideKeyring(() => {
  if (readKept(toldNoKeyringKey, "sessionStorage") !== null) return;
  keep(toldNoKeyringKey, "1", "sessionStorage");
  setNotice("noKeyring");
});

/** Notes why the shell refused the store, when it is one of its words for an intact store. */
export function noteStoreRefusal(error: unknown): void {
  if (error === sql.storeRefusals.busy) setNotice("busy");
  else if (error === sql.storeRefusals.unreadable) setNotice("unreadable");
  else if (error === sql.storeRefusals.readOnly) setNotice("readOnly");
  else if (error === sql.storeRefusals.full) setNotice("diskFull");
  else if (error === sql.storeRefusals.journalLeft) setNotice("journalLeft");
}

/** The store opened: what kept it from opening or saving is over, unless it is read-only still. */
export function noteStoreOpened(isReadOnly: boolean): void {
  if (isReadOnly) setNotice("readOnly");
  else if (current === null || !heldUntilDismissed.has(current)) setNotice(null);
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** The notice that is due, if any, and how to put it away. */
export function useStoreNotice(): { notice: StoreNotice | null; dismiss: () => void } {
  const notice = useSyncExternalStore(subscribe, () => current);
  return { notice, dismiss: () => setNotice(null) };
}

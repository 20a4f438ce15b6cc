// Whether this browser has started a talk session: followed in this tab by the talk screen's own
// announcement and across tabs by the storage events.
import { useSyncExternalStore } from "react";
import { readKept } from "../../storage";
import { hasSessionKey, talkedEvent } from "../../talk";

function subscribe(onChange: () => void): () => void {
  window.addEventListener(talkedEvent, onChange);
  window.addEventListener("storage", onChange);
  return () => {
    window.removeEventListener(talkedEvent, onChange);
    window.removeEventListener("storage", onChange);
  };
}

function readHasTalked(): boolean {
  return readKept(hasSessionKey) === "1";
}

export function useHasTalked(): boolean {
  return useSyncExternalStore(subscribe, readHasTalked, () => false);
}

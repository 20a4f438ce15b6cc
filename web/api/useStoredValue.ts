// A localStorage value that follows every change; null without a window.
import { useSyncExternalStore } from "react";
import { subscribeToStorage } from "./subscribeToStorage";
import { readKept } from "../storage";

export function useStoredValue(key: string): string | null {
  return useSyncExternalStore(
    subscribeToStorage,
    () => readKept(key),
    () => null,
  );
}

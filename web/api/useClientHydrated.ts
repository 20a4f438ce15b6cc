// True once rendering in a browser, false when rendered without a window.
import { useSyncExternalStore } from "react";

const subscribeToNothing = () => () => undefined;

export function useClientHydrated(): boolean {
  return useSyncExternalStore(
    subscribeToNothing,
    () => true,
    () => false,
  );
}

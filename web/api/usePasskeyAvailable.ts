// Whether this host can use passkeys: the browser's WebAuthn, or the phone shell's passkeys plugin.
import { useSyncExternalStore } from "react";
import { subscribeToStorage } from "./subscribeToStorage";

/** What the caller knows of its host, taken from the platform gateway. */
export interface HostFacts {
  isNativeHost: boolean;
  userAgent: string;
  maxTouchPoints: number;
}

// An iPad in desktop mode reports itself as "Macintosh"; only its touch points give it away.
export function isNativePasskeyPlatform(host: HostFacts): boolean {
  if (!host.isNativeHost) return false;
  const { userAgent } = host;
  return (
    userAgent.includes("iPhone") ||
    userAgent.includes("iPad") ||
    (userAgent.includes("Macintosh") && host.maxTouchPoints > 1)
  );
}

export function usePasskeyAvailable(host: HostFacts): boolean {
  return useSyncExternalStore(
    subscribeToStorage,
    () => typeof window.PublicKeyCredential !== "undefined" || isNativePasskeyPlatform(host),
    () => false,
  );
}

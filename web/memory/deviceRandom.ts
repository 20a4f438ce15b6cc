// Random bytes made once per device and kept in localStorage as base64 (the cipher's salt and secret).
import { base64ToBytes, bytesToBase64 } from "./base64";

// localStorage can be missing (no window) or refuse access (privacy settings); both read as nothing kept.
function readKept(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function keep(key: string, value: string): void {
  try {
    globalThis.localStorage?.setItem(key, value);
  } catch {
    // A full or refused storage: these bytes serve this one use, the next use draws again.
  }
}

/** The bytes kept under `key`, made and kept on first need; a kept value is never replaced. */
export function deviceRandomBytes(key: string, length: number): Uint8Array<ArrayBuffer> {
  const kept = readKept(key);
  if (kept !== null) return base64ToBytes(kept);
  const fresh = crypto.getRandomValues(new Uint8Array(length));
  keep(key, bytesToBase64(fresh));
  return fresh;
}

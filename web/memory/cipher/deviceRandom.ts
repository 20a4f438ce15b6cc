// Random bytes made once per device and kept in localStorage as base64 (the cipher's salt and secret).
import { base64ToBytes, bytesToBase64 } from "../../encoding";
import { keep, readKept } from "../../storage";

/**
 * The bytes kept under `key`, made and kept on first need; a kept value is never replaced. Where
 * nothing can be kept, these bytes serve this one use and the next use draws again.
 */
export function deviceRandomBytes(key: string, length: number): Uint8Array<ArrayBuffer> {
  const kept = readKept(key);
  if (kept !== null) return base64ToBytes(kept);
  const fresh = crypto.getRandomValues(new Uint8Array(length));
  keep(key, bytesToBase64(fresh));
  return fresh;
}

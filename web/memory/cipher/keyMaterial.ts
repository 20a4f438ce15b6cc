// What the at-rest key is derived from: a per-device secret joined with the account's stable id.
// The access token itself would not do: it changes on every refresh, and a key made from an earlier
// token cannot open what was sealed under it. On the desktop the secret is the shell's (the desktop's
// keyring, never a file beside the data it opens); a browser keeps it in its own storage.
import { tokenClaims } from "../../api";
import { bytesToBase64 } from "../../encoding";
import { deviceSecret, isNativeHost } from "../../native";
import { forget, readKept } from "../../storage";
import { deviceRandomBytes } from "./deviceRandom";

/** The browser's place for the secret, and where earlier desktop versions kept it too. */
export const deviceSecretKey = "quvo_enc_device_secret";

const deviceSecretBytes = 32;

const outsideKeyringListeners = new Set<() => void>();

/** Calls `listener` whenever the shell answers that no keyring keeps the secret (it is in a file). */
export function onSecretOutsideKeyring(listener: () => void): () => void {
  outsideKeyringListeners.add(listener);
  return () => outsideKeyringListeners.delete(listener);
}

// A secret an earlier version left in localStorage moves to the shell, and out of localStorage as soon
// as the shell keeps it. Should the shell keep another one already, the earlier one stays where it is
// rather than be lost.
async function shellSecret(): Promise<string> {
  const earlier = readKept(deviceSecretKey) ?? undefined;
  const { secret, inKeyring } = await deviceSecret.get(earlier);
  if (earlier !== undefined && secret === earlier) forget(deviceSecretKey);
  if (!inKeyring) for (const listener of outsideKeyringListeners) listener();
  return secret;
}

async function secretOfThisDevice(): Promise<string> {
  if (isNativeHost()) return shellSecret();
  return bytesToBase64(deviceRandomBytes(deviceSecretKey, deviceSecretBytes));
}

export async function sessionKeyMaterial(accessToken: string): Promise<string> {
  const secret = await secretOfThisDevice();
  const subject = tokenClaims(accessToken)?.sub;
  return typeof subject === "string" && subject !== "" ? `${secret}:${subject}` : secret;
}

/** Removes the secret from where this device keeps it. */
export async function forgetDeviceSecret(): Promise<void> {
  forget(deviceSecretKey);
  if (isNativeHost()) await deviceSecret.forget();
}

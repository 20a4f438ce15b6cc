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

/** The key material of the device's secret, and of the secret an earlier version kept, while kept. */
export interface SessionKeyMaterial {
  current: string;
  earlier: string | null;
}

interface DeviceSecrets {
  current: string;
  earlier: string | null;
}

// A secret an earlier version left in localStorage moves to the shell's earlier slot, and out of
// localStorage as soon as the shell keeps it there. Should the shell keep another earlier one
// already, or keep none, the one in localStorage stays where it is rather than be lost.
async function shellSecrets(): Promise<DeviceSecrets> {
  const handedOver = readKept(deviceSecretKey) ?? undefined;
  const { secret, inKeyring, earlier } = await deviceSecret.get(handedOver);
  if (handedOver !== undefined && earlier === handedOver) forget(deviceSecretKey);
  if (!inKeyring) for (const listener of outsideKeyringListeners) listener();
  return { current: secret, earlier: earlier ?? handedOver ?? null };
}

async function secretsOfThisDevice(): Promise<DeviceSecrets> {
  if (isNativeHost()) return shellSecrets();
  return { current: bytesToBase64(deviceRandomBytes(deviceSecretKey, deviceSecretBytes)), earlier: null };
}

export async function sessionKeyMaterial(accessToken: string): Promise<SessionKeyMaterial> {
  const { current, earlier } = await secretsOfThisDevice();
  const subject = tokenClaims(accessToken)?.sub;
  const joined = (secret: string) => (typeof subject === "string" && subject !== "" ? `${secret}:${subject}` : secret);
  return { current: joined(current), earlier: earlier === null ? null : joined(earlier) };
}

/** Removes the secret from where this device keeps it. */
export async function forgetDeviceSecret(): Promise<void> {
  forget(deviceSecretKey);
  if (isNativeHost()) await deviceSecret.forget();
}

/** Removes the secret an earlier version kept (a browser's own secret is its current one, and stays). */
export async function forgetEarlierDeviceSecret(): Promise<void> {
  if (!isNativeHost()) return;
  forget(deviceSecretKey);
  await deviceSecret.forgetEarlier();
}

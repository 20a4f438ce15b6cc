// Seals the free texts the store writes (AES-GCM-256, key by PBKDF2-SHA-256) and opens them on reading.
// New seals ("enc2:") are under the device's current secret; "enc1:" values may be under the secret an
// earlier version kept elsewhere, and open under its key while this device still has it, else under
// the current key (a host whose secret never moved sealed them under that one).
// Page thread; a derivation may still run while the first reads and writes arrive, and those wait for it.
import { getAccessToken } from "../../api";
import { base64ToBytes, bytesToBase64 } from "../../encoding";
import { deviceRandomBytes } from "./deviceRandom";
import { forgetEarlierDeviceSecret, sessionKeyMaterial } from "./keyMaterial";
import { reportDropped } from "../../logging";

export const saltKey = "quvo_enc_salt";

const sealedPrefix = "enc2:";
const earlierSealedPrefix = "enc1:";
const saltBytes = 16;
const ivBytes = 12;
const iterations = 200_000;

/** A stored value after opening: its text, or unreadable (sealed, and no key or the wrong one). */
export type OpenedText = { readable: true; text: string } | { readable: false };

let key: CryptoKey | null = null;
// The key of the secret an earlier version kept, while anything sealed under it may remain.
let earlierKey: CryptoKey | null = null;
let pending: Promise<unknown> | null = null;
// Bumped by every derivation and by clearing, so that a derivation overtaken by either is dropped.
let generation = 0;
// Whether the page has derived or cleared the key yet. A page reloaded signed in reads and writes before
// its layout derives the key (children's effects run first): those derive it from the session first,
// lest a sealed profile read as empty and be written back over what is stored.
let isToldOfSession = false;

function subtleCrypto(): SubtleCrypto | undefined {
  return globalThis.crypto?.subtle;
}

async function keyOf(subtle: SubtleCrypto, material: string, salt: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  const base = await subtle.importKey("raw", new TextEncoder().encode(material), "PBKDF2", false, ["deriveKey"]);
  return subtle.deriveKey(
    { name: "PBKDF2", salt, iterations, hash: "SHA-256" },
    base,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt", "decrypt"],
  );
}

async function deriveSessionKeys(subtle: SubtleCrypto, accessToken: string) {
  const material = await sessionKeyMaterial(accessToken);
  const salt = deviceRandomBytes(saltKey, saltBytes);
  const [current, earlier] = await Promise.all([
    keyOf(subtle, material.current, salt),
    material.earlier === null ? null : keyOf(subtle, material.earlier, salt),
  ]);
  return { current, earlier };
}

/**
 * Derives and keeps the key for the signed-in session whose access token is given. Rejects when the
 * browser's import or derivation fails (the previous state stays); does nothing without Web Crypto.
 */
export function deriveCipherKey(accessToken: string): Promise<void> {
  const subtle = subtleCrypto();
  isToldOfSession = true;
  if (!subtle) return Promise.resolve();
  const mine = ++generation;
  const derivation = deriveSessionKeys(subtle, accessToken).then((derived) => {
    if (mine !== generation) return;
    key = derived.current;
    earlierKey = derived.earlier;
  });
  const settled = derivation.catch(reportDropped("atRestCipher: derivation")).finally(() => {
    if (pending === settled) pending = null;
  });
  pending = settled;
  return derivation;
}

/** Forgets the key (sign-out); a derivation still running is dropped too. */
export function clearCipherKey(): void {
  generation++;
  isToldOfSession = true;
  key = null;
  earlierKey = null;
  pending = null;
}

function deriveForSignedInSession(): void {
  const token = getAccessToken();
  if (token !== null) deriveCipherKey(token).catch(reportDropped("atRestCipher: derivation on first use"));
}

/** The key in force (once a derivation still running has ended), for sealing with after it is gone. */
export async function currentCipherKey(): Promise<CryptoKey | null> {
  if (!isToldOfSession) deriveForSignedInSession();
  while (pending) await pending;
  return key;
}

/** Whether a key is set (once a derivation still running has ended). */
export async function hasCipherKey(): Promise<boolean> {
  return (await currentCipherKey()) !== null;
}

/** Whether a stored value is in a sealed form (as opposed to plain text). */
export function isSealed(value: string): boolean {
  return value.startsWith(sealedPrefix) || isSealedAsBefore(value);
}

/** Whether a stored value is in the form an earlier version sealed (possibly under the earlier secret). */
export function isSealedAsBefore(value: string): boolean {
  return value.startsWith(earlierSealedPrefix);
}

/** Whether the device still holds the earlier secret's key (once a derivation still running has ended). */
export async function hasEarlierCipherKey(): Promise<boolean> {
  await currentCipherKey();
  return earlierKey !== null;
}

/** Drops the earlier secret's key and the secret itself: nothing sealed under it remains. */
export async function forgetEarlierCipherKey(): Promise<void> {
  earlierKey = null;
  await forgetEarlierDeviceSecret();
}

/** The sealed form of `text`, or the text itself while no key is set. */
export async function sealText(text: string): Promise<string> {
  return sealTextWith(await currentCipherKey(), text);
}

/** The sealed form of `text` under a key taken earlier, or the text itself without one. */
export async function sealTextWith(sealing: CryptoKey | null, text: string): Promise<string> {
  const subtle = subtleCrypto();
  if (!sealing || !subtle) return text;
  const iv = crypto.getRandomValues(new Uint8Array(ivBytes));
  const output = await subtle.encrypt({ name: "AES-GCM", iv }, sealing, new TextEncoder().encode(text));
  return `${sealedPrefix}${bytesToBase64(iv)}.${bytesToBase64(new Uint8Array(output))}`;
}

async function openBody(subtle: SubtleCrypto, opening: CryptoKey, body: string): Promise<OpenedText> {
  const dot = body.indexOf(".");
  if (dot < 0) return { readable: false };
  try {
    const iv = base64ToBytes(body.slice(0, dot));
    const output = base64ToBytes(body.slice(dot + 1));
    const plain = await subtle.decrypt({ name: "AES-GCM", iv }, opening, output);
    return { readable: true, text: new TextDecoder().decode(plain) };
  } catch {
    // Not a failure: a body sealed under another key, or damaged, is unreadable, and the caller marks it so.
    return { readable: false };
  }
}

/** Opens a stored value, telling an unreadable sealed value apart from an empty text. */
export async function openSealed(value: string): Promise<OpenedText> {
  if (!isSealed(value)) return { readable: true, text: value };
  const opening = await currentCipherKey();
  const subtle = subtleCrypto();
  if (!opening || !subtle) return { readable: false };
  if (!isSealedAsBefore(value)) return openBody(subtle, opening, value.slice(sealedPrefix.length));
  const body = value.slice(earlierSealedPrefix.length);
  const underEarlier = earlierKey && (await openBody(subtle, earlierKey, body));
  return underEarlier?.readable ? underEarlier : openBody(subtle, opening, body);
}

/**
 * A stored value as it is sealed now: plain text and a value an earlier version sealed are sealed under
 * `sealing`; a value sealed as now, or one that cannot be opened, stays as it is (nothing is lost).
 */
export async function sealedAsNow(sealing: CryptoKey | null, value: string): Promise<string> {
  if (!sealing || value.startsWith(sealedPrefix)) return value;
  const opened = await openSealed(value);
  return opened.readable ? sealTextWith(sealing, opened.text) : value;
}

/** The values sealed as now (see sealedAsNow), or null when every one of them already is. */
export async function sealedAgain(sealing: CryptoKey | null, values: readonly string[]): Promise<string[] | null> {
  const sealed = await Promise.all(values.map((value) => sealedAsNow(sealing, value)));
  return sealed.some((value, at) => value !== values[at]) ? sealed : null;
}

/** Plain values come back as they are; a sealed value that cannot be opened reads as "". */
export async function openText(value: string): Promise<string> {
  const opened = await openSealed(value);
  return opened.readable ? opened.text : "";
}

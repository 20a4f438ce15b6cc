// Who this device is to the sync server: a fingerprint made once and kept, or a random id until then,
// and a name for the account's device list.
import { isNativeHost } from "../../native";
import { agentBrowser, agentPlatform, maxTouchPoints, userAgent } from "../../platform";
import { hasStorage, keep, readKept } from "../../storage";
import { randomUuid } from "./randomUuid";
import { reportDropped, reportFailure } from "../../logging";

export const fingerprintKey = "quvo_device_fingerprint";
export const deviceIdKey = "quvo_device_id";

const desktopHostWord = "desktop";
const canvasSampleLength = 40;

let registered: string | null = null;

/** The fingerprint, else the random id (made and kept on first need); empty without localStorage. */
export function getDeviceId(): string {
  if (registered) return registered;
  if (!hasStorage()) return "";
  const known = readKept(fingerprintKey) || readKept(deviceIdKey);
  if (known) return known;
  const fresh = `web-${randomUuid()}`;
  return keep(deviceIdKey, fresh) ? fresh : "";
}

/**
 * Every id this device's turns may have gone out under: the current one, the kept fingerprint and the
 * random id used before the first fingerprint, so that none of them comes back as another device's.
 */
export function ownDeviceIds(): ReadonlySet<string> {
  const ids = [getDeviceId(), readKept(fingerprintKey), readKept(deviceIdKey)];
  return new Set(ids.filter((id): id is string => typeof id === "string" && id !== ""));
}

/** The last characters of a small drawing, which differ with the graphics stack and its fonts. */
export function canvasSample(): string {
  try {
    const canvas = document.createElement("canvas");
    const context = canvas.getContext("2d");
    if (!context) return "";
    context.textBaseline = "top";
    context.font = "13px Arial";
    context.fillStyle = "#6b21a8";
    context.fillText("Quvo 🔮", 2, 2);
    return canvas.toDataURL().slice(-canvasSampleLength);
  } catch {
    // Not a failure: a canvas the browser will not draw or read adds nothing to the fingerprint.
    return "";
  }
}

function fingerprintInput(): string {
  return [
    isNativeHost() ? desktopHostWord : "web",
    userAgent(),
    navigator.language,
    `${screen.width}x${screen.height}x${screen.colorDepth}`,
    String(window.devicePixelRatio || 1),
    Intl.DateTimeFormat().resolvedOptions().timeZone,
    String(navigator.hardwareConcurrency || 0),
    String(maxTouchPoints()),
    canvasSample(),
  ].join("|");
}

function shortHash(text: string): string {
  let h = 5381;
  for (let i = 0; i < text.length; i++) h = (Math.imul(h, 33) ^ text.charCodeAt(i)) >>> 0;
  return h.toString(16).padStart(8, "0");
}

async function sha256Hex(text: string, subtle: SubtleCrypto): Promise<string> {
  const digest = await subtle.digest("SHA-256", new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/** "fp-" and 32 hex digits of a SHA-256 over the device's traits; 8 digits where there is no digest. */
export async function computeFingerprint(
  subtle: SubtleCrypto | null = globalThis.crypto?.subtle ?? null,
): Promise<string> {
  if (typeof window === "undefined") return "";
  const input = fingerprintInput();
  if (subtle) {
    try {
      return `fp-${(await sha256Hex(input, subtle)).slice(0, 32)}`;
    } catch (error) {
      reportFailure("deviceIdentity: sha256Hex", error);
      // Fall through to the short form.
    }
  }
  return `fp-${shortHash(input)}`;
}

/**
 * The device's fingerprint for this page's lifetime. One kept earlier is used as it is: the traits
 * change with a new monitor or a browser update, and a new fingerprint would make this device's own
 * turns come back from the server as another device's.
 */
export async function registerFingerprint(): Promise<string> {
  const kept = readKept(fingerprintKey);
  if (kept) {
    registered = kept;
    return kept;
  }
  const fingerprint = await computeFingerprint().catch(reportDropped("deviceIdentity: computeFingerprint", ""));
  if (fingerprint !== "") {
    registered = fingerprint;
    keep(fingerprintKey, fingerprint);
  }
  return fingerprint;
}

export function deviceName(): string {
  if (typeof navigator === "undefined") return "Unknown";
  const platform = agentPlatform();
  return isNativeHost() ? `Quvo on ${platform}` : `${agentBrowser()} on ${platform}`;
}

/** Forgets the fingerprint kept in memory, as a new page would. */
export function resetDeviceIdentityForTests(): void {
  registered = null;
}

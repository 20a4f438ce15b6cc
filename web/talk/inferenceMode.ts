// Which model answers a turn, as the stored inference mode says: one of the server's model families,
// or an on-device model ("local:" + its id). Signed out, every server mode acts as "gemini".
import { getAccessToken } from "../api";
import { readKept } from "../memory";

export const kInferenceModeKey = "quvo_inference_mode";
const kLocalPrefix = "local:";

export function effectiveMode(stored: string | null, isSignedIn: boolean): string {
  if (stored?.startsWith(kLocalPrefix)) return stored;
  if (!isSignedIn || stored === "gemini") return "gemini";
  if (stored?.startsWith("or:")) return stored;
  return "claude";
}

/** The on-device model's id, or null for a server mode. */
export function localModelOf(mode: string): string | null {
  return mode.startsWith(kLocalPrefix) ? mode.slice(kLocalPrefix.length) : null;
}

/** The mode in effect now, read again for every turn. */
export function currentInferenceMode(): string {
  return effectiveMode(readKept(kInferenceModeKey), getAccessToken() !== null);
}

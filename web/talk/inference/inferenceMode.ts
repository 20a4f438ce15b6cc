// Which model answers a turn, as the stored inference mode says: one of the server's model families,
// or an on-device model ("local:" + its id). Signed out, every server mode acts as "gemini".
import { getAccessToken, useHasAuthToken, useStoredValue } from "../../api";
import { keep, readKept } from "../../storage";
import { reportFailure } from "../../logging";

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

/** Stores the mode; the `storage` event tells this page's readers, as another tab's change would. */
export function setInferenceMode(mode: string): void {
  keep(kInferenceModeKey, mode);
  try {
    window.dispatchEvent(new StorageEvent("storage", { key: kInferenceModeKey, newValue: mode }));
  } catch (error) {
    reportFailure("inferenceMode: setInferenceMode", error);
    // A page without events reads the mode again at its next render.
  }
}

/** The mode in effect, following every storage change (the mode's and the token's). */
export function useInferenceMode(): string {
  const stored = useStoredValue(kInferenceModeKey);
  const isSignedIn = useHasAuthToken();
  if (typeof window === "undefined") return "claude";
  return effectiveMode(stored, isSignedIn);
}

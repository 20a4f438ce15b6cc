// A session the server would not renew: it ended without the person asking, so the page says so where
// they are until they sign in again or put the notice away. Kept with the tokens, so a reload or
// another tab tells the same; every sign-in clears it.
import { forget, keep } from "../storage";
import { tokenKeys } from "./tokens";
import { useStoredValue } from "./useStoredValue";

export function noteSessionRefused(): void {
  keep(tokenKeys.refused, "1");
}

/** True while the refused session is not followed by a sign-in, however the new session came. */
export function useSessionRefused(): { isRefused: boolean; dismiss: () => void } {
  const isSignedIn = useStoredValue(tokenKeys.access) !== null;
  const isRefused = useStoredValue(tokenKeys.refused) !== null && !isSignedIn;
  return {
    isRefused,
    dismiss: () => {
      forget(tokenKeys.refused);
      window.dispatchEvent(new Event("storage"));
    },
  };
}

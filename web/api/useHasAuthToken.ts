// Signed in: an access token is stored. Re-read on every storage change.
import { tokenKeys } from "./tokens";
import { useStoredValue } from "./useStoredValue";

export function useHasAuthToken(): boolean {
  return useStoredValue(tokenKeys.access) !== null;
}

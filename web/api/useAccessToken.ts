// The stored access token, re-read on every storage change (sign-in, refresh, sign-out).
import { tokenKeys } from "./tokens";
import { useStoredValue } from "./useStoredValue";

export function useAccessToken(): string | null {
  return useStoredValue(tokenKeys.access);
}

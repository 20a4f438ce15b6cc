// The session tokens in localStorage and the access token's cookie; every change is announced with a
// `storage` event so that hooks in this tab read them again (other tabs get the browser's own event).
import { forget, keep, readKept } from "../storage";

export const tokenKeys = {
  access: "quvo_token",
  refresh: "quvo_refresh_token",
  /** The second backend's own bearer; its stored name comes from that backend. */
  secondBackend: "pelno_token",
  /** Set when the server refused to renew the session (sessionEnd.ts); any sign-in removes it. */
  refused: "quvo_session_refused",
} as const;

const cookieLifetime = "max-age=2592000";

// Storage can be missing (no window) or refuse access (privacy settings); both read as signed out.
// A full or refused storage keeps what it had; the session simply does not survive a reload.
function writeStored(key: string, value: string | null): void {
  if (value === null) forget(key);
  else keep(key, value);
}

function writeCookie(cookie: string): void {
  if (typeof document !== "undefined") document.cookie = cookie;
}

function announce(): void {
  if (typeof window !== "undefined") window.dispatchEvent(new Event("storage"));
}

export function getAccessToken(): string | null {
  return readKept(tokenKeys.access);
}

export function getRefreshToken(): string | null {
  return readKept(tokenKeys.refresh);
}

export function getSecondBackendToken(): string | null {
  return readKept(tokenKeys.secondBackend);
}

/** The access token's copy for the web site's own origin. */
export function writeTokenCookie(accessToken: string): void {
  writeCookie(`${tokenKeys.access}=${accessToken}; path=/; SameSite=Strict; Secure; ${cookieLifetime}`);
}

/** Both keys and nothing else: no cookie and no change signal (a link sign-in that may ask for more). */
export function keepTokens(accessToken: string, refreshToken: string): void {
  writeStored(tokenKeys.access, accessToken);
  writeStored(tokenKeys.refresh, refreshToken);
  writeStored(tokenKeys.refused, null);
}

export function storeTokens(accessToken: string, refreshToken: string): void {
  keepTokens(accessToken, refreshToken);
  writeTokenCookie(accessToken);
  announce();
}

export function clearTokens(): void {
  writeStored(tokenKeys.access, null);
  writeStored(tokenKeys.refresh, null);
  writeStored(tokenKeys.secondBackend, null);
  writeCookie(`${tokenKeys.access}=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT`);
  announce();
}

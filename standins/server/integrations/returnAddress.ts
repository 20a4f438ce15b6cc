// Where a provider sends the browser back to: the desktop app, whose pages no outside site can
// reach, gets its "quvo:" link; a loopback browser page gets its own origin's return route.
import { kAppOrigin, isAllowedOrigin } from "../http/cors";

export function returnAddressFor(origin: string | undefined, provider: string): string {
  const isBrowserPage = origin !== undefined && origin !== kAppOrigin && isAllowedOrigin(origin);
  return isBrowserPage ? `${origin}/connect/${provider}` : `quvo://connect/${provider}`;
}

/** Plaid sends the browser back only to a return route registered for the app (as its dashboard would). */
export function isRegisteredBankReturn(address: string): boolean {
  if (address === "quvo://connect/plaid") return true;
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  return isAllowedOrigin(url.origin) && url.pathname === "/connect/plaid" && url.search === "" && url.hash === "";
}

/** The address with `parameters` added to its query. */
export function withQuery(address: string, parameters: Record<string, string>): string {
  const query = new URLSearchParams(parameters).toString();
  return `${address}${address.includes("?") ? "&" : "?"}${query}`;
}

/** The app's `state` as a query parameter to send back unchanged; nothing when the app sent none. */
export function echoedState(state: string | null): { state?: string } {
  return state === null ? {} : { state };
}

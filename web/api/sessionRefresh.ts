// Renewing the session with the refresh token: one request in flight at a time for every caller, the
// auth module's and the server client's alike.
import { clearTokens, getAccessToken, getRefreshToken, storeTokens } from "./tokens";
import { reportFailure } from "../logging";
import { jsonRequest } from "./jsonRequests";
import { noteSessionRefused } from "./sessionEnd";

export type RawFetch = (path: string, init?: RequestInit) => Promise<Response>;

async function tokenPairOf(response: Response): Promise<{ access: string; refresh: string } | null> {
  try {
    const answer = (await response.json()) as { access_token?: unknown; refresh_token?: unknown } | null;
    const access = answer?.access_token;
    const refresh = answer?.refresh_token;
    return typeof access === "string" && access !== "" && typeof refresh === "string" && refresh !== ""
      ? { access, refresh }
      : null;
  } catch (error) {
    reportFailure("sessionRefresh: tokenPairOf", error);
    return null;
  }
}

// The outcome is applied only while the stored refresh token is still the one sent. Another tab may
// have rotated it meanwhile (then the server refuses the old one, and the session is not over) or
// the user may have signed out (then a late success must not sign them back in). Either way the
// caller gets whatever access token is stored now.
async function refreshOnce(rawFetch: RawFetch): Promise<string | null> {
  const sent = getRefreshToken();
  if (sent === null) return null;
  let response: Response;
  try {
    response = await rawFetch("/api/auth/refresh", jsonRequest("POST", { refresh_token: sent }));
  } catch (error) {
    reportFailure("sessionRefresh: refreshOnce", error);
    return null;
  }
  const tokens = response.ok ? await tokenPairOf(response) : null;
  if (response.ok && tokens === null) return null;
  if (getRefreshToken() !== sent) return getAccessToken();
  if (tokens === null) {
    // Noted before the tokens go, so the change signal of their removal carries both.
    noteSessionRefused();
    clearTokens();
    return null;
  }
  storeTokens(tokens.access, tokens.refresh);
  return tokens.access;
}

/** A refresh that joins the one in flight, or starts one; the slot empties when it settles. */
export function createSessionRefresh(rawFetch: RawFetch): () => Promise<string | null> {
  let inFlight: Promise<string | null> | null = null;
  return () => {
    inFlight ??= refreshOnce(rawFetch).finally(() => {
      inFlight = null;
    });
    return inFlight;
  };
}

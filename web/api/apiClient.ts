// The server client: every request of the page to the main server or the second backend.
import { apiBases, type ApiBases } from "./bases";
import { createJsonRequests } from "./jsonRequests";
import { mainApiPath, secondBackendPath } from "./paths";
import { createSessionRefresh } from "./sessionRefresh";
import { tokenExpiresSoon } from "./tokenExpiry";
import { getAccessToken, getSecondBackendToken } from "./tokens";
import { kRequestLimitMs, withRequestLimit } from "./requestLimit";
import { pageLog } from "../logging";

export type FetchLike = (url: string, init?: RequestInit) => Promise<Response>;
/** A call under a token the caller holds, as `fetchWithToken` makes it. */
export type FetchWithToken = (path: string, token: string | null, init?: RequestInit) => Promise<Response>;

export interface ApiClientOptions {
  fetch?: FetchLike;
  bases?: () => ApiBases;
  now?: () => number;
  /** The overall limit of a request without a signal of its own. */
  requestLimitMs?: number;
}

function withBearer(init: RequestInit | undefined, token: string | null): RequestInit {
  const headers = new Headers(init?.headers);
  if (token !== null) headers.set("Authorization", `Bearer ${token}`);
  return { ...init, headers };
}

export function createApiClient(options: ApiClientOptions = {}) {
  const fetchOnce: FetchLike = options.fetch ?? ((url, init) => globalThis.fetch(url, init));
  // A caller's own signal sets its wait; every other request has the client's overall limit.
  const requestLimitMs = options.requestLimitMs ?? kRequestLimitMs;
  const send: FetchLike = (url, init) => fetchOnce(url, withRequestLimit(init, requestLimitMs));
  const bases = options.bases ?? apiBases;
  const now = options.now ?? Date.now;

  const rawFetch = (path: string, init?: RequestInit): Promise<Response> =>
    send(bases().main + mainApiPath(path), init);

  const refreshSession = createSessionRefresh(rawFetch);

  // A call under a token the caller holds (none for null): a session not yet kept on this device, or
  // one about to be cleared. Its 401 is the caller's; no renewal applies to a token the store lacks.
  const fetchWithToken: FetchWithToken = (path, token, init) =>
    rawFetch(path, withBearer(init, token));

  // The second backend keeps its own 401s: it has no refresh of its own to try.
  const secondBackendFetch = (path: string, init?: RequestInit): Promise<Response> =>
    send(bases().second + path, withBearer(init, getSecondBackendToken() ?? getAccessToken()));

  // Resolves with the answer for every status; only a network failure rejects. The page sends only
  // bodies that can be sent twice, so the retry repeats the caller's request as it was.
  const apiFetch = async (path: string, init?: RequestInit): Promise<Response> => {
    const secondPath = secondBackendPath(path);
    if (secondPath !== null) return secondBackendFetch(secondPath, init);
    const url = bases().main + mainApiPath(path);
    const token = getAccessToken();
    const first = await send(url, withBearer(init, token));
    if (first.status !== 401) return first;
    pageLog.warn("[talk] api 401 — attempting silent refresh", { path, hadToken: token !== null });
    const renewed = await refreshSession();
    if (renewed === null) {
      pageLog.warn("[talk] api refresh failed (token cleared / no refresh token) — returning 401", { path });
      return first;
    }
    pageLog.info("[talk] api refreshed — retrying once", { path });
    return send(url, withBearer(init, renewed));
  };

  const ensureFreshToken = async (): Promise<string | null> =>
    tokenExpiresSoon(getAccessToken(), now()) ? refreshSession() : getAccessToken();

  return { rawFetch, apiFetch, fetchWithToken, ensureFreshToken, ...createJsonRequests(apiFetch) };
}

export type ApiClient = ReturnType<typeof createApiClient>;

// The memory and sync requests to the main API: plain fetches with the caller's bearer, no renewal and
// no retry.
import { fetchWithToken, jsonRequest, readAnswer } from "../../api";
import { reportFailure } from "../../logging";

/** How long a sync request may take, its answer read included. */
export const kSyncLimitMs = 30_000;

/**
 * Runs one sync request, its answer read included, within the limit. A server that stops answering
 * must not hold a pass for good, nor the passes that wait for it or share it: the request fails at the
 * limit, and the next pass runs.
 */
export async function withinSyncLimit<T>(request: (signal: AbortSignal) => Promise<T>): Promise<T> {
  const limit = new AbortController();
  const timer = setTimeout(() => limit.abort(new DOMException("The sync request timed out", "TimeoutError")), kSyncLimitMs);
  try {
    return await request(limit.signal);
  } finally {
    clearTimeout(timer);
  }
}

export function postJson(path: string, token: string, body: unknown, signal?: AbortSignal): Promise<Response> {
  return fetchWithToken(path, token, jsonRequest("POST", body, { signal }));
}

export function getWithBearer(
  path: string,
  token: string,
  headers: Record<string, string> = {},
  signal?: AbortSignal,
): Promise<Response> {
  return fetchWithToken(path, token, { headers, signal });
}

/** The JSON answer of a request that succeeded (2xx); null for a failure, another status or a broken answer. */
export async function successfulAnswer(request: Promise<Response>): Promise<unknown> {
  try {
    const { ok, answer } = await readAnswer(await request);
    return ok ? answer : null;
  } catch (error) {
    reportFailure("serverRequests: successfulAnswer", error);
    return null;
  }
}

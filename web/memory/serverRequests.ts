// The memory and sync requests to the main API: plain fetches with the caller's bearer, no renewal and
// no retry.
import { rawFetch } from "../api";

function bearer(token: string): Record<string, string> {
  return { authorization: `Bearer ${token}` };
}

export function postJson(path: string, token: string, body: unknown): Promise<Response> {
  return rawFetch(path, {
    method: "POST",
    headers: { "Content-Type": "application/json", ...bearer(token) },
    body: JSON.stringify(body),
  });
}

export function getWithBearer(path: string, token: string, headers: Record<string, string> = {}): Promise<Response> {
  return rawFetch(path, { headers: { ...headers, ...bearer(token) } });
}

/** The JSON answer of a request that succeeded (2xx); null for a failure, another status or a broken answer. */
export async function successfulAnswer(request: Promise<Response>): Promise<unknown> {
  try {
    const response = await request;
    return response.ok ? ((await response.json()) as unknown) : null;
  } catch {
    return null;
  }
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

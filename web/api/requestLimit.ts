// The overall time limit of a request that brings no signal of its own: no request of the page waits for
// an answer, or for the rest of its body, longer than the longest wait a page gives (a generation).

export const kRequestLimitMs = 90_000;

export function withRequestLimit(init: RequestInit | undefined, ms: number): RequestInit {
  if (init?.signal) return init;
  // The engine's own timer: nothing of the page is kept alive for the limit's length.
  return { ...init, signal: AbortSignal.timeout(ms) };
}

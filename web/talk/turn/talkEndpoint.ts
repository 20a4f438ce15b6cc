// How a talk request gets to where its mode routes it: a token the server still refuses falling back
// to the signed-out endpoint, and a limit on the wait for the answer's headers.
import { apiFetch as defaultApiFetch, clearTokens, getAccessToken, type FetchLike, jsonRequest } from "../../api";
import { browserTimers, type Timers } from "../shared/timers";
import { kSignedInEndpoint, kSignedOutEndpoint, type TalkRoute } from "../inference";
import type { TalkRequest } from "./talkRequest";
import { pageLog, reportFailure } from "../../logging";

/** The same wait the stream's watchdog allows between blocks. */
export const kHeadersLimitMs = 30_000;

export type TalkAnswer =
  | { kind: "answered"; endpoint: string; response: Response }
  /** The turn's controller was aborted from outside: an interrupt or a newer turn. */
  | { kind: "interrupted" }
  /** No headers within the limit; the turn's controller has been aborted. */
  | { kind: "stalled"; endpoint: string }
  | { kind: "failed"; error: unknown };

export interface SendTalkOptions {
  abort: AbortController;
  apiFetch?: FetchLike;
  timers?: Timers;
  headersLimitMs?: number;
}

/** Answers once, without throwing; the body is sent unchanged, provider and model included, on fallback. */
export async function sendTalkRequest(
  request: TalkRequest,
  route: TalkRoute,
  { abort, apiFetch = defaultApiFetch, timers = browserTimers, headersLimitMs = kHeadersLimitMs }: SendTalkOptions,
): Promise<TalkAnswer> {
  let stalledAt: string | null = null;
  // Built once: a fallback to the signed-out endpoint sends the same body, screenshot and file included.
  const init = jsonRequest("POST", request, { signal: abort.signal });
  const post = async (endpoint: string): Promise<Response> => {
    const limit = timers.setTimeout(() => {
      stalledAt = endpoint;
      reportFailure(`talkEndpoint: ${endpoint}`, "no answer within 30s, aborted");
      abort.abort();
    }, headersLimitMs);
    try {
      return await apiFetch(endpoint, init);
    } finally {
      timers.clearTimeout(limit);
    }
  };

  pageLog.info("talk endpoint", {
    endpoint: route.endpoint,
    provider: route.provider,
    model: route.model,
    hasToken: getAccessToken() !== null,
  });
  try {
    let endpoint = route.endpoint;
    let response = await post(endpoint);
    pageLog.info("talk response", { endpoint, status: response.status, ok: response.ok });
    if (endpoint === kSignedInEndpoint && response.status === 401) {
      try {
        clearTokens();
      } catch (error) {
        reportFailure("talkEndpoint: post", error);
        // A storage that refuses the removal leaves the page as it was; the retry goes out all the same.
      }
      reportFailure("talkEndpoint: /api/talk", "401, token rejected; falling back to /api/talk-free");
      endpoint = kSignedOutEndpoint;
      response = await post(endpoint);
      pageLog.info("talk response (signed out)", { status: response.status, ok: response.ok });
    }
    return { kind: "answered", endpoint, response };
  } catch (error) {
    if (stalledAt !== null) return { kind: "stalled", endpoint: stalledAt };
    if (abort.signal.aborted) return { kind: "interrupted" };
    return { kind: "failed", error };
  }
}

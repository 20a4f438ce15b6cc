// The server's audio for one piece of speech, used wherever the system voice is not.
import { apiFetch as defaultApiFetch, getAccessToken, type FetchLike, jsonRequest } from "../../api";
import { browserTimers, type Timers } from "../shared/timers";
import { reportFailure } from "../../logging";

/** A request that has not answered by then is given up and its piece skipped, so a turn cannot hang. */
export const kSpeechRequestLimitMs = 20_000;

export interface FetchSpeechOptions {
  signal?: AbortSignal;
  apiFetch?: FetchLike;
  timers?: Timers;
  limitMs?: number;
}

/** The audio bytes, or null for a failure of any kind (logged); there is no signed-out retry. */
export async function fetchSpeech(
  text: string,
  languageTag: string,
  { signal, apiFetch = defaultApiFetch, timers = browserTimers, limitMs = kSpeechRequestLimitMs }: FetchSpeechOptions = {},
): Promise<ArrayBuffer | null> {
  const path = getAccessToken() === null ? "/api/tts-free" : "/api/tts";
  const limit = new AbortController();
  const timer = timers.setTimeout(
    () => limit.abort(new DOMException(`speech request timed out after ${limitMs} ms`, "TimeoutError")),
    limitMs,
  );
  try {
    const answer = await apiFetch(
      path,
      jsonRequest("POST", { text, languageTag }, { signal: signal ? AbortSignal.any([signal, limit.signal]) : limit.signal }),
    );
    if (!answer.ok) {
      reportFailure("fetchSpeech: fetch", `status ${answer.status}`);
      return null;
    }
    const bytes = await answer.arrayBuffer();
    return bytes.byteLength === 0 ? null : bytes;
  } catch (error) {
    reportFailure("fetchSpeech: fetch", error);
    return null;
  } finally {
    timers.clearTimeout(timer);
  }
}

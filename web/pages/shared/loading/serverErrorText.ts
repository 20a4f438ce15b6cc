// What a page may show of a failed request: the answer's own `error` text, never the raw
// "400: {…}" of the status and body, nor the engine's words for a network failure or an abort
// ("Failed to fetch", "Fetch is aborted"). Null tells the caller to use its own words.
import { ApiError } from "../../../api";
import { parsedJson } from "../../../parse";
import { isRecord } from "../../../decode";

function answerError(body: string): string | null {
  // An error answer in plain text has no JSON message to pick.
  const answer = parsedJson(body);
  return isRecord(answer) && typeof answer.error === "string" && answer.error.trim() !== "" ? answer.error : null;
}

/** A failure's text for the page: the server's `error`, the page's own error message, or null. */
export function serverErrorText(error: unknown): string | null {
  if (error instanceof ApiError) return answerError(error.body);
  // The engine's own failures of fetch: a lost connection, a time limit, an abort.
  if (error instanceof TypeError || (error instanceof DOMException && ["AbortError", "TimeoutError"].includes(error.name))) return null;
  return error instanceof Error && error.message !== "" ? error.message : null;
}

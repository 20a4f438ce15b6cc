// The return pages' calls: straight to the main server with the stored access token, no renewal of
// a lapsed session (the page is one-shot and leaves by a full load), each abandoned after 10 seconds.
import { fetchWithToken, jsonRequest, readAnswer, type ApiAnswer } from "../../api";
import { isRecord } from "../../decode";

const kRequestLimitMs = 10_000;

// The limit covers the answer's body too: the timer ends only once the caller has read it.
async function callbackRequest<T>(path: string, token: string, init: RequestInit, read: (answer: ApiAnswer) => T): Promise<T> {
  const limit = new AbortController();
  const timer = setTimeout(() => limit.abort(new DOMException("The request timed out.", "TimeoutError")), kRequestLimitMs);
  try {
    return read(await readAnswer(await fetchWithToken(path, token, { ...init, signal: limit.signal })));
  } finally {
    clearTimeout(timer);
  }
}

export type ExchangeOutcome = { taken: true } | { taken: false; status: number; error: string | null };

/** Hands the provider's one-time code to the server; rejects only when the request itself fails. */
export function exchangeCode(provider: string, code: string, token: string): Promise<ExchangeOutcome> {
  const path = `/api/connect/${encodeURIComponent(provider)}`;
  return callbackRequest(path, token, jsonRequest("POST", { code }), ({ ok, status, answer }): ExchangeOutcome => {
    if (ok) return { taken: true };
    const error = isRecord(answer) && typeof answer.error === "string" && answer.error !== "" ? answer.error : null;
    return { taken: false, status, error };
  });
}

/** Plaid's link token for this user; rejects when the server refuses or answers without one. */
export function startBankLink(token: string): Promise<string> {
  return callbackRequest("/api/connect/plaid", token, { method: "POST" }, ({ ok, status, answer }) => {
    if (!ok || !isRecord(answer) || typeof answer.link_token !== "string" || answer.link_token === "") {
      throw new Error(`the bank link could not start (${status})`);
    }
    return answer.link_token;
  });
}

/** Hands Plaid's public token to the server; rejects unless the server takes it. */
export function finishBankLink(publicToken: string, token: string): Promise<void> {
  const path = `/api/connect/plaid?public_token=${encodeURIComponent(publicToken)}`;
  return callbackRequest(path, token, {}, ({ ok, status }) => {
    if (!ok) throw new Error(`the bank link could not finish (${status})`);
  });
}

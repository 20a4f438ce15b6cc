// The return pages' calls: straight to the main server with the stored access token, no renewal of
// a lapsed session (the page is one-shot and leaves by a full load), each abandoned after 10 seconds.
import { rawFetch } from "../../api";
import { isRecord } from "../shared";

const kRequestLimitMs = 10_000;

function callbackRequest(path: string, token: string, init: RequestInit = {}): Promise<Response> {
  const headers = new Headers(init.headers);
  headers.set("Authorization", `Bearer ${token}`);
  return rawFetch(path, { ...init, headers, signal: AbortSignal.timeout(kRequestLimitMs) });
}

async function answerOf(response: Response): Promise<unknown> {
  try {
    return (await response.json()) as unknown;
  } catch {
    return null;
  }
}

export type ExchangeOutcome = { taken: true } | { taken: false; status: number; error: string | null };

/** Hands the provider's one-time code to the server; rejects only when the request itself fails. */
export async function exchangeCode(provider: string, code: string, token: string): Promise<ExchangeOutcome> {
  const response = await callbackRequest(`/api/connect/${encodeURIComponent(provider)}`, token, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ code }),
  });
  if (response.ok) return { taken: true };
  const answer = await answerOf(response);
  const error = isRecord(answer) && typeof answer.error === "string" && answer.error !== "" ? answer.error : null;
  return { taken: false, status: response.status, error };
}

/** Plaid's link token for this user; rejects when the server refuses or answers without one. */
export async function startBankLink(token: string): Promise<string> {
  const response = await callbackRequest("/api/connect/plaid", token, { method: "POST" });
  const answer = response.ok ? await answerOf(response) : null;
  if (!isRecord(answer) || typeof answer.link_token !== "string" || answer.link_token === "") {
    throw new Error(`the bank link could not start (${response.status})`);
  }
  return answer.link_token;
}

/** Hands Plaid's public token to the server; rejects unless the server takes it. */
export async function finishBankLink(publicToken: string, token: string): Promise<void> {
  const response = await callbackRequest(`/api/connect/plaid?public_token=${encodeURIComponent(publicToken)}`, token);
  if (!response.ok) throw new Error(`the bank link could not finish (${response.status})`);
}

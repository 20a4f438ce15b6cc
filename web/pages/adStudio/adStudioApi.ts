// The studio's server calls, every one through the server client with the staff member's token.
import { apiFetch } from "../../api";
import { isRecord } from "../shared";
import { records, text, type Decision, type Platform } from "./adStudioRecords";
import { reportDropped, reportFailure } from "../../logging";

const base = "/api/ad-studio";

/** The answer's JSON; any status outside 200-299 or a body that is not JSON rejects. */
export async function studioJson(path: string, signal?: AbortSignal): Promise<unknown> {
  const response = await apiFetch(base + path, { signal });
  if (!response.ok) throw new Error(`${path} answered ${response.status}`);
  return (await response.json()) as unknown;
}

/** A request whose status the caller reads; the body is parsed when it is JSON, else kept as text. */
export async function studioSend(method: string, path: string, body?: unknown): Promise<{ status: number; ok: boolean; body: unknown; text: string }> {
  const init: RequestInit =
    body === undefined ? { method } : { method, headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) };
  const response = await apiFetch(base + path, init);
  const answerText = await response.text().catch(reportDropped("adStudioApi: text", ""));
  let parsed: unknown = null;
  try {
    parsed = answerText === "" ? null : (JSON.parse(answerText) as unknown);
  } catch (error) {
    reportFailure("adStudioApi: studioSend", error);
    parsed = null;
  }
  return { status: response.status, ok: response.ok, body: parsed, text: answerText };
}

export const postDecision = (variantId: string, decision: Decision | null) =>
  studioSend("POST", "/approvals", { variantId, decision });

export const deleteVariant = (variantId: string) => studioSend("DELETE", `/variants/${encodeURIComponent(variantId)}`);

export const saveSetting = (key: string, value: string) => studioSend("POST", "/settings", { key, value });

export interface PostResult {
  ok: boolean;
  status: number;
  postUrl: string;
}

function postUrlOf(answer: unknown, platform: string): string {
  if (!isRecord(answer)) return "";
  const holder = isRecord(answer.ayrshare) ? answer.ayrshare : answer;
  return text(records(holder.postIds).find((post) => text(post, "platform") === platform) ?? {}, "postUrl");
}

export async function publishTo(variantId: string, platform: Platform, caption: string, mediaUrl: string): Promise<PostResult> {
  const answer = await studioSend("POST", "/publish", { variantId, caption, platforms: [platform], mediaUrl });
  return { ok: answer.ok, status: answer.status, postUrl: postUrlOf(answer.body, platform) };
}

export const forgetPost = (variantId: string, platform: Platform) => studioSend("POST", "/forget", { variantId, platform });

export const unpublish = (ayrshareId: string) => studioSend("POST", "/unpublish", { ayrshareId });

export async function postStatusUrls(ayrshareId: string): Promise<Array<{ platform: string; postUrl: string }>> {
  const answer = await studioJson(`/post-status/${encodeURIComponent(ayrshareId)}`);
  if (!isRecord(answer)) return [];
  return records(answer.postIds).map((post) => ({ platform: text(post, "platform"), postUrl: text(post, "postUrl") }));
}

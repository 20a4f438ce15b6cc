// The studio's server calls, every one through the server client with the staff member's token.
import { apiAnswer, apiGet, jsonRequest, type ApiAnswer } from "../../api";
import { records, text, type Decision, type Platform } from "./adStudioRecords";
import { isRecord } from "../../decode";

const base = "/api/ad-studio";

/** The answer's JSON; any status outside 200-299 or a body that is not JSON rejects. */
export const studioJson = (path: string, signal?: AbortSignal): Promise<unknown> => apiGet(base + path, { signal });

/** A request whose status the caller reads. */
export const studioSend = (method: string, path: string, body?: unknown): Promise<ApiAnswer> =>
  apiAnswer(base + path, body === undefined ? { method } : jsonRequest(method, body));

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
  return { ok: answer.ok, status: answer.status, postUrl: postUrlOf(answer.answer, platform) };
}

export const forgetPost = (variantId: string, platform: Platform) => studioSend("POST", "/forget", { variantId, platform });

export const unpublish = (ayrshareId: string) => studioSend("POST", "/unpublish", { ayrshareId });

export async function postStatusUrls(ayrshareId: string): Promise<Array<{ platform: string; postUrl: string }>> {
  const answer = await studioJson(`/post-status/${encodeURIComponent(ayrshareId)}`);
  if (!isRecord(answer)) return [];
  return records(answer.postIds).map((post) => ({ platform: text(post, "platform"), postUrl: text(post, "postUrl") }));
}

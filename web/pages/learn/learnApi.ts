// The Learn page's calls to the maker's server, all through the server client: community decks,
// generation, credentials and the transcription of a spoken answer.
import { apiAnswer, apiDelete, apiGet, apiPost, getAccessToken } from "../../api";
import type { LearnDeck } from "./learnTypes";
import { isRecord } from "../../decode";

export interface CommunityDeck {
  id: string;
  title: string;
  tag?: string;
  description?: string;
  install_count: number;
}

export interface SharedDeckAnswer {
  title?: unknown;
  tag?: unknown;
  questions?: unknown;
}

export type GenerationLevel = "beginner" | "intermediate" | "advanced";

function communityDeckOf(value: unknown): CommunityDeck | null {
  if (!isRecord(value) || (typeof value.id !== "string" && typeof value.id !== "number")) return null;
  return {
    id: String(value.id),
    title: typeof value.title === "string" ? value.title : "",
    ...(typeof value.tag === "string" && value.tag !== "" ? { tag: value.tag } : {}),
    ...(typeof value.description === "string" && value.description !== "" ? { description: value.description } : {}),
    install_count: typeof value.install_count === "number" ? value.install_count : 0,
  };
}

export async function listCommunityDecks(search: string): Promise<CommunityDeck[]> {
  const query = search === "" ? "" : `?q=${encodeURIComponent(search)}`;
  const answer = await apiGet<unknown>(`/marketplace/decks${query}`);
  return Array.isArray(answer) ? answer.map(communityDeckOf).filter((deck) => deck !== null) : [];
}

export async function fetchCommunityDeck(id: string): Promise<SharedDeckAnswer> {
  const answer = await apiGet<unknown>(`/marketplace/decks/${encodeURIComponent(id)}`);
  return isRecord(answer) ? answer : {};
}

/** The community id of the published copy. */
export async function publishDeck(deck: LearnDeck): Promise<string> {
  const description = (deck.subtitle ?? "").trim();
  const answer = await apiPost<unknown>("/marketplace/decks", {
    title: deck.title,
    questions: deck.cards.map((card) => card.question),
    ...(description !== "" ? { description } : {}),
  });
  const id = isRecord(answer) ? answer.id : undefined;
  if (typeof id !== "string" && typeof id !== "number") throw new Error("The server gave the published deck no id");
  return String(id);
}

export async function unpublishDeck(communityId: string): Promise<void> {
  await apiDelete(`/marketplace/decks/${encodeURIComponent(communityId)}`);
}

export async function generateDeck(
  topic: string,
  count: number,
  level: GenerationLevel,
  signal?: AbortSignal,
): Promise<SharedDeckAnswer> {
  const answer = await apiPost<unknown>("/learn/generate-deck", { topic, count, level }, { signal });
  return isRecord(answer) ? answer : {};
}

export interface CredentialRequest {
  skill: string;
  level: string;
  score: number;
  evidence: string;
}

/** The issued credential's id; "" when the answer names none. */
export async function issueCredential(request: CredentialRequest): Promise<string> {
  const { evidence, ...rest } = request;
  const answer = await apiPost<unknown>("/credentials/issue", evidence === "" ? rest : request);
  if (!isRecord(answer)) return "";
  const fromVc = isRecord(answer.vc) ? answer.vc.id : undefined;
  const fromRef = isRecord(answer.ref) ? answer.ref.vc_id : undefined;
  if (typeof fromVc === "string") return fromVc;
  return typeof fromRef === "string" ? fromRef : "";
}

/** The transcript of 16 kHz mono float samples; a status outside 200-299 is a failed request. */
export async function transcribeSamples(samples: ArrayBuffer): Promise<string> {
  const path = getAccessToken() === null ? "/api/transcribe-free" : "/api/transcribe";
  const { answer, error } = await apiAnswer(path, {
    method: "POST",
    headers: { "Content-Type": "application/octet-stream" },
    body: samples,
  });
  if (error !== null) throw error;
  return isRecord(answer) && typeof answer.text === "string" ? answer.text : "";
}

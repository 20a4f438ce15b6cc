// Recall: the earlier exchanges closest to a question, for the talk request.
import { embedText, type Vector } from "./embeddingsClient";
import { localStore } from "../store";
import { shouldRecall } from "./recallGate";
import { searchEmbeddings, type EmbeddingSource } from "./recallSearch";
import { reportFailure } from "../../logging";

const queryWaitMs = 3_000;

/** Up to `k` earlier texts scoring above 0.3, best first. */
export function recall(query: Vector, k = 3, source: EmbeddingSource = localStore): Promise<string[]> {
  return searchEmbeddings(query, k, source);
}

function within<T>(work: Promise<T>, ms: number, fallback: T): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const late = new Promise<T>((resolve) => {
    timer = setTimeout(() => resolve(fallback), ms);
  });
  return Promise.race([work, late]).finally(() => clearTimeout(timer));
}

export interface RecallOptions {
  embed?: (text: string) => Promise<Vector>;
  waitMs?: number;
  source?: EmbeddingSource;
}

/**
 * What the talk request recalls for the user's words: nothing unless the gate lets the question
 * through; the three best earlier texts otherwise. The query's embedding is awaited for at most about
 * 3 s, so that a slow or stuck model never holds up a turn. Never rejects.
 */
export async function recallFor(
  userText: string,
  { embed = embedText, waitMs = queryWaitMs, source = localStore }: RecallOptions = {},
): Promise<string[]> {
  if (!shouldRecall(userText)) return [];
  try {
    const query = await within(embed(userText), waitMs, []);
    return query.length === 0 ? [] : await recall(query, 3, source);
  } catch (error) {
    reportFailure("recall: recallFor", error);
    return [];
  }
}

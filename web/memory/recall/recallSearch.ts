// The search behind recall: the newest stored embeddings scored against the question's vector.
import { cosineSimilarity } from "./cosineSimilarity";
import type { LocalStore } from "../store";

const searchedEmbeddings = 200;
const minimumScore = 0.3;

export type EmbeddingSource = Pick<LocalStore, "newestEmbeddings">;

/** Up to `k` earlier texts among the newest 200, scoring above 0.3, best first. */
export async function searchEmbeddings(
  query: readonly number[],
  k: number,
  source: EmbeddingSource,
): Promise<string[]> {
  const stored = await source.newestEmbeddings(searchedEmbeddings);
  // A record whose text cannot be opened has nothing to bring back.
  return stored
    .filter((embedding) => !embedding.unreadable)
    .map((embedding) => ({ text: embedding.text, score: cosineSimilarity(query, embedding.vector) }))
    .sort((a, b) => b.score - a.score)
    .slice(0, k)
    .filter((match) => match.score > minimumScore)
    .map((match) => match.text);
}

// Cosine similarity of two sentence vectors; anything that cannot be compared scores 0.

export function cosineSimilarity(a: readonly number[], b: readonly number[]): number {
  // Vectors of different lengths come from different models (or a damaged record): not comparable.
  if (a.length !== b.length) return 0;
  let dot = 0;
  let normA = 0;
  let normB = 0;
  for (let i = 0; i < a.length; i++) {
    const x = a[i]!;
    const y = b[i]!;
    dot += x * y;
    normA += x * x;
    normB += y * y;
  }
  if (normA === 0 || normB === 0) return 0;
  const score = dot / Math.sqrt(normA * normB);
  return Number.isFinite(score) ? score : 0;
}

// The id the server gives a document it saved, as a text; null when the answer carries none.
export function savedDocumentId(answer: unknown): string | null {
  if (typeof answer !== "object" || answer === null) return null;
  const { id } = answer as { id?: unknown };
  return typeof id === "string" || typeof id === "number" ? String(id) : null;
}

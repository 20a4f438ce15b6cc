// The id the server gives a document it saved, as a text; null when the answer carries none.
import { isRecord } from "../../decode";
export function savedDocumentId(answer: unknown): string | null {
  if (!isRecord(answer)) return null;
  const { id } = answer;
  return typeof id === "string" || typeof id === "number" ? String(id) : null;
}

// The documents pages' calls to the maker's server.
import { apiGet, apiPost } from "../../api";
import { rowFromServer, type DocumentRow } from "./documentRow";
import { isRecord } from "../../decode";

export async function generateOnServer(topic: string, type: string, signal?: AbortSignal): Promise<string> {
  const answer = await apiPost<unknown>("/api/generate-document", { topic, type }, { signal });
  if (!isRecord(answer) || typeof answer.markdown !== "string") throw new Error("The server wrote no document.");
  return answer.markdown;
}

export async function saveOnServer(document: { title: string; doc_type: string; content: string }, signal?: AbortSignal): Promise<string> {
  const answer = await apiPost<unknown>("/api/documents", document, { signal });
  if (!isRecord(answer) || typeof answer.id !== "string" || answer.id === "") throw new Error("The server kept no id.");
  return answer.id;
}

/** Rejects with the ApiError of a refusal, which carries its status. */
export async function fetchServerDocument(id: string): Promise<DocumentRow | null> {
  // The id comes from the address bar: encoded, it names one document and never another path.
  return rowFromServer(await apiGet<unknown>(`/api/documents/${encodeURIComponent(id)}`));
}

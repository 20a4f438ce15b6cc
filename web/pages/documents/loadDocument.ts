// One document for the detail page: the device's copy first, else the server's.
import { ApiError } from "../../api";
import type { DocumentsStore } from "../../memory";
import { rowFromStored, type DocumentRow } from "./documentRow";
import { reportDropped } from "../../logging";

export type DocumentLoad = { kind: "found"; row: DocumentRow } | { kind: "notFound" } | { kind: "failed" };

export interface DocumentSources {
  store: Pick<DocumentsStore, "getDocument">;
  fetchServerDocument(id: string): Promise<DocumentRow | null>;
  stripTags(text: string): string;
}

export async function loadDocument(id: string, sources: DocumentSources): Promise<DocumentLoad> {
  const local = await sources.store.getDocument(id).catch(reportDropped("loadDocument: getDocument", null));
  if (local !== null) {
    const row = rowFromStored(local);
    return { kind: "found", row: { ...row, content: sources.stripTags(row.content) } };
  }
  try {
    const row = await sources.fetchServerDocument(id);
    return row === null ? { kind: "failed" } : { kind: "found", row: { ...row, content: sources.stripTags(row.content) } };
  } catch (error) {
    return error instanceof ApiError && error.status === 404 ? { kind: "notFound" } : { kind: "failed" };
  }
}

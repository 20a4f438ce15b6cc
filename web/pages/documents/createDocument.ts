// A new document from the dialog: written on the device or by the server (until the caller's signal
// ends the wait), tags removed, kept on the server when it accepts it within the limit of a load, and
// always in the local store.
import type { DocumentsStore } from "../../memory";
import type { DocumentRow } from "./documentRow";
import { localModelFor, type OnDeviceWriter } from "./onDeviceWriter";
import { reportFailure } from "../../logging";
import { loadLimitSignal } from "../shared";

export interface NewDocument {
  title: string;
  type: string;
  prompt: string;
}

export interface DocumentCreation {
  writer: OnDeviceWriter | null;
  generateOnServer(topic: string, type: string, signal?: AbortSignal): Promise<string>;
  saveOnServer(document: { title: string; doc_type: string; content: string }, signal: AbortSignal): Promise<string>;
  store: Pick<DocumentsStore, "saveDocument" | "markDocumentSynced">;
  stripTags(text: string): string;
  now(): number;
}

async function written(input: NewDocument, topic: string, deps: DocumentCreation, signal?: AbortSignal): Promise<string> {
  const model = await localModelFor(deps.writer);
  if (model !== null && deps.writer !== null) return deps.writer.writeDocumentLocal(model, topic, input.type);
  return deps.generateOnServer(topic, input.type, signal);
}

/** `generation` ends the wait for the server's writing. */
export async function createDocument(input: NewDocument, deps: DocumentCreation, generation?: AbortSignal): Promise<DocumentRow> {
  const title = input.title.trim();
  const topic = input.prompt.trim() || title;
  const content = deps.stripTags(await written(input, topic, deps, generation));
  let serverId: string | null = null;
  try {
    serverId = await deps.saveOnServer({ title, doc_type: input.type, content }, loadLimitSignal());
  } catch (error) {
    reportFailure("createDocument: createDocument", error);
    // Kept on the device under a local id; the document sync takes it to the server later.
  }
  // Without an id the store makes a local "doc-…" one.
  const id = await deps.store.saveDocument({ ...(serverId !== null ? { id: serverId } : {}), title, docType: input.type, content });
  if (serverId !== null) await deps.store.markDocumentSynced(id);
  return { id, title, doc_type: input.type, content, created_at: new Date(deps.now()).toISOString() };
}

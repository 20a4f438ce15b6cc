// Keeps the local documents in step with the server's: pulls only add, pushes send what is unsynced.
// Each document stands alone: one that fails is skipped and tried again at the next sync.
import { type FetchWithToken, fetchWithToken, jsonRequest, readAnswer } from "../../api";
import { isRecord } from "../../decode";
import { documentsStore, type DocumentsStore, type StoredDocument } from "../store";
import { reportFailure } from "../../logging";

export interface ConversationClientOptions {
  fetch?: FetchWithToken;
  documents?: DocumentsStore;
}

interface ServerDocument {
  id?: unknown;
  title?: unknown;
  doc_type?: unknown;
  content?: unknown;
}

function textOr<T>(value: unknown, fallback: T): string | T {
  return typeof value === "string" ? value : fallback;
}

function serverIdOf(answer: unknown): string | null {
  const id = isRecord(answer) ? answer.id : undefined;
  if (typeof id === "string" && id !== "") return id;
  return typeof id === "number" && Number.isFinite(id) ? String(id) : null;
}

export class ConversationClient {
  private readonly fetch: FetchWithToken;
  private readonly documents: DocumentsStore;

  constructor({ fetch = fetchWithToken, documents = documentsStore }: ConversationClientOptions = {}) {
    this.fetch = fetch;
    this.documents = documents;
  }

  async syncDocuments(token: string): Promise<void> {
    await this.pullDocuments(token);
    await this.pushDocuments(token);
  }

  async pullDocuments(token: string): Promise<void> {
    const { ok, answer: items } = await readAnswer(await this.fetch("/api/documents", token));
    if (!ok || !Array.isArray(items)) return;
    for (const item of items as ServerDocument[]) {
      const id = serverIdOf(item);
      if (id === null) continue;
      try {
        await this.pullOne(token, id);
      } catch (error) {
        reportFailure("conversationClient: pullDocuments", error);
        // this one waits for the next pull
      }
    }
  }

  private async pullOne(token: string, id: string): Promise<void> {
    if (await this.documents.getDocument(id)) return;
    // The id comes from the server's answer: encoded, it can only name a document, never another path.
    const { ok, answer: document } = await readAnswer(
      await this.fetch(`/api/documents/${encodeURIComponent(id)}`, token),
    );
    if (!ok || !isRecord(document)) return;
    await this.documents.saveDocument({
      id,
      title: textOr(document.title, ""),
      docType: textOr(document.doc_type, null),
      content: textOr(document.content, ""),
    });
    await this.documents.markDocumentSynced(id);
  }

  async pushDocuments(token: string): Promise<void> {
    for (const document of await this.documents.unsyncedDocuments()) {
      // A content that cannot be opened reads as "": sending it would put an empty document on the server.
      if (document.unreadable) continue;
      try {
        await this.pushOne(token, document);
      } catch (error) {
        reportFailure("conversationClient: pushDocuments", error);
        // stays unsynced until the next push
      }
    }
  }

  private async pushOne(token: string, document: StoredDocument): Promise<void> {
    const body = { title: document.title, doc_type: document.docType || "document", content: document.content };
    const { ok, answer } = await readAnswer(
      await this.fetch("/api/documents", token, jsonRequest("POST", body)),
    );
    if (!ok) return;
    const serverId = serverIdOf(answer);
    if (serverId !== null && serverId !== document.id) await this.documents.markDocumentSyncedAs(document.id, serverId);
    else await this.documents.markDocumentSynced(document.id);
  }
}

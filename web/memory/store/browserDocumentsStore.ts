// The documents store in a browser: object store `documents` of "quvo_web", opened by the shared opener;
// titles, types and contents sealed.
import type { BrowserStoreOptions } from "./browserLocalStore";
import { openedDocument, sealedDocumentTexts } from "./documentTexts";
import type { DocumentsBackEnd, StoredDocument } from "./documentsStoreShape";
import { timedId } from "./ids";
import { inTransaction, openQuvoWeb, requestResult } from "./indexedDb";

// Stored with `synced` as 0 or 1, like the SQLite column.
type DocumentRecord = Omit<StoredDocument, "synced" | "unreadable"> & { synced: 0 | 1 };

function documentOf(record: DocumentRecord): Promise<StoredDocument> {
  return openedDocument({ ...record, synced: record.synced === 1 });
}

export function createBrowserDocumentsStore({
  open = openQuvoWeb,
  now = Date.now,
}: BrowserStoreOptions = {}): DocumentsBackEnd {
  const inDocuments = async <T>(mode: IDBTransactionMode, work: (store: IDBObjectStore) => Promise<T>): Promise<T> =>
    inTransaction(await open(), "documents", mode, (tx) => work(tx.objectStore("documents")));

  const record = (store: IDBObjectStore, id: string) =>
    requestResult(store.get(id) as IDBRequest<DocumentRecord | undefined>);

  const allRecords = () =>
    inDocuments("readonly", (store) => requestResult(store.getAll() as IDBRequest<DocumentRecord[]>));

  const listDocuments = async (): Promise<StoredDocument[]> => {
    const opened = await Promise.all((await allRecords()).map(documentOf));
    return opened.sort((a, b) => b.createdAt - a.createdAt);
  };

  return {
    async saveDocument({ id, title, docType, content }) {
      const savedAt = now();
      const documentId = id ?? timedId("doc", savedAt);
      // Sealing waits on Web Crypto, which would let a transaction commit early: seal first.
      const sealed = await sealedDocumentTexts({ title, docType: docType ?? null, content });
      await inDocuments("readwrite", async (store) => {
        const old = await record(store, documentId);
        const next: DocumentRecord = {
          id: documentId,
          ...sealed,
          createdAt: old?.createdAt ?? savedAt,
          updatedAt: savedAt,
          synced: 0,
        };
        await requestResult(store.put(next));
      });
      return documentId;
    },
    listDocuments,
    async getDocument(id) {
      const found = await inDocuments("readonly", (store) => record(store, id));
      return found ? documentOf(found) : null;
    },
    async deleteDocument(id) {
      await inDocuments("readwrite", (store) => requestResult(store.delete(id)));
    },
    async unsyncedDocuments() {
      return (await listDocuments()).filter((document) => !document.synced);
    },
    async markDocumentSynced(id) {
      await inDocuments("readwrite", async (store) => {
        const found = await record(store, id);
        if (found) await requestResult(store.put({ ...found, synced: 1 }));
      });
    },
    async markDocumentSyncedAs(localId, serverId) {
      await inDocuments("readwrite", async (store) => {
        const found = await record(store, localId);
        if (!found) return;
        await requestResult(store.delete(localId));
        await requestResult(store.put({ ...found, id: serverId, synced: 1 }));
      });
    },
    async clearAll() {
      await inDocuments("readwrite", (store) => requestResult(store.clear()));
    },
    textsAsStored: async () => (await allRecords()).map(({ id, title, docType, content }) => ({ id, title, docType, content })),
    async rewriteTexts(before, { title, docType, content }) {
      await inDocuments("readwrite", async (store) => {
        const found = await record(store, before.id);
        const isAsBefore =
          found?.title === before.title && found.docType === before.docType && found.content === before.content;
        if (isAsBefore) await requestResult(store.put({ ...found, title, docType, content }));
      });
    },
  };
}

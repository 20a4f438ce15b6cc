// The documents store on the native host: table `documents`, on a connection of its own that creates
// the whole schema; titles, types and contents sealed. An opening that fails rejects the call, and the
// next call tries again.
import { sql } from "../../native";
import { openedDocument, sealedDocumentTexts } from "./documentTexts";
import type { DocumentsBackEnd, DocumentTextsAsStored, StoredDocument } from "./documentsStoreShape";
import { timedId } from "./ids";
import type { StoreClock } from "./localStoreShape";
import { documentsSchema } from "./schema";
import { sharedAttempt } from "./sharedAttempt";
import { openSqliteDatabase } from "./sqliteDatabase";

interface DocumentRow {
  id: string;
  title: string;
  doc_type: string | null;
  content: string;
  created_at: number;
  updated_at: number;
  synced: number;
}

function documentOf(row: DocumentRow): Promise<StoredDocument> {
  const document: StoredDocument = {
    id: row.id,
    title: row.title,
    docType: row.doc_type,
    content: row.content,
    createdAt: row.created_at,
    updatedAt: row.updated_at,
    synced: row.synced === 1,
  };
  return openedDocument(document);
}

export function createSqliteDocumentsStore({ now = Date.now }: StoreClock = {}): DocumentsBackEnd {
  const connect = sharedAttempt(() => openSqliteDatabase(documentsSchema));

  const documents = async (query: string, values: (string | null)[] = []): Promise<StoredDocument[]> =>
    Promise.all((await sql.select<DocumentRow>(await connect(), query, values)).map(documentOf));

  const run = async (query: string, values: (string | number | null)[]): Promise<void> => {
    await sql.execute(await connect(), query, values);
  };

  return {
    async saveDocument({ id, title, docType, content }) {
      const savedAt = now();
      const documentId = id ?? timedId("doc", savedAt);
      const db = await connect();
      const [kept] = await sql.select<{ created_at: number }>(db, "SELECT created_at FROM documents WHERE id = ?", [
        documentId,
      ]);
      const sealed = await sealedDocumentTexts({ title, docType: docType ?? null, content });
      await run(
        "INSERT OR REPLACE INTO documents (id, title, doc_type, content, created_at, updated_at, synced) VALUES (?, ?, ?, ?, ?, ?, 0)",
        [documentId, sealed.title, sealed.docType, sealed.content, kept?.created_at ?? savedAt, savedAt],
      );
      return documentId;
    },
    listDocuments: () => documents("SELECT * FROM documents ORDER BY created_at DESC"),
    async getDocument(id) {
      return (await documents("SELECT * FROM documents WHERE id = ?", [id]))[0] ?? null;
    },
    deleteDocument: (id) => run("DELETE FROM documents WHERE id = ?", [id]),
    unsyncedDocuments: () => documents("SELECT * FROM documents WHERE synced = 0 ORDER BY created_at ASC"),
    markDocumentSynced: (id) => run("UPDATE documents SET synced = 1 WHERE id = ?", [id]),
    // One statement: the row keeps its sealed content and dates, and a row already under the
    // server's id (pulled meanwhile) gives way.
    markDocumentSyncedAs: (localId, serverId) =>
      run("UPDATE OR REPLACE documents SET id = ?, synced = 1 WHERE id = ?", [serverId, localId]),
    clearAll: () => run("DELETE FROM documents", []),
    async textsAsStored() {
      const rows = await sql.select<DocumentRow>(await connect(), "SELECT id, title, doc_type, content FROM documents");
      return rows.map(({ id, title, doc_type, content }): DocumentTextsAsStored => ({ id, title, docType: doc_type, content }));
    },
    rewriteTexts: (before, { title, docType, content }) =>
      run(
        "UPDATE documents SET title = ?, doc_type = ?, content = ? WHERE id = ? AND title = ? AND doc_type IS ? AND content = ?",
        [title, docType, content, before.id, before.title, before.docType, before.content],
      ),
  };
}

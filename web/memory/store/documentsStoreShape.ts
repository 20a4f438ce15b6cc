// The user's written documents as every documents store keeps them.
import type { MaybeUnreadable } from "./records";

export interface StoredDocument extends MaybeUnreadable {
  id: string;
  title: string;
  docType: string | null;
  content: string;
  createdAt: number;
  updatedAt: number;
  synced: boolean;
}

export interface DocumentInput {
  /** A local "doc-…" id is made when none is given. */
  id?: string;
  title: string;
  docType?: string | null;
  content: string;
}

export interface DocumentsStore {
  /** Keeps the first save's `createdAt`; every save leaves the document unsynced. Answers the id. */
  saveDocument(document: DocumentInput): Promise<string>;
  /** Newest `createdAt` first. */
  listDocuments(): Promise<StoredDocument[]>;
  getDocument(id: string): Promise<StoredDocument | null>;
  deleteDocument(id: string): Promise<void>;
  /** Oldest first on the native host, newest first in a browser. */
  unsyncedDocuments(): Promise<StoredDocument[]>;
  markDocumentSynced(id: string): Promise<void>;
  /** The server took the document under its own id: the same row moves there, synced, dates kept. */
  markDocumentSyncedAs(localId: string, serverId: string): Promise<void>;
  /** Removes every document on the device, whoever's it is. */
  clearAll(): Promise<void>;
}

/** A document's texts as stored: sealed, or plain when written without a key. */
export type DocumentTextsAsStored = Pick<StoredDocument, "id" | "title" | "docType" | "content">;

/** What a back end gives for sealing its documents' texts again. */
export interface DocumentsBackEnd extends DocumentsStore {
  /** Every document's texts as stored, whoever's it is. */
  textsAsStored(): Promise<DocumentTextsAsStored[]>;
  /**
   * Writes a document's stored texts anew, its dates and sync state kept, unless they are no longer
   * `before` (a save since has the last word).
   */
  rewriteTexts(before: DocumentTextsAsStored, texts: DocumentTextsAsStored): Promise<void>;
}

export const documentsStoreMethods: Record<keyof DocumentsBackEnd, true> = {
  textsAsStored: true,
  rewriteTexts: true,
  saveDocument: true,
  listDocuments: true,
  getDocument: true,
  deleteDocument: true,
  unsyncedDocuments: true,
  markDocumentSynced: true,
  markDocumentSyncedAs: true,
  clearAll: true,
};

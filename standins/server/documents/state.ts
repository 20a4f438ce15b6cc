// Kept between requests for this area: the documents users keep.

export interface StoredDocument {
  id: string;
  userId: string;
  title: string;
  docType: string | null;
  content: string;
  metadata: Record<string, unknown> | null;
  createdAt: string;
  updatedAt: string;
}

export interface DocumentsState {
  documents: StoredDocument[];
}

export function emptyDocumentsState(): DocumentsState {
  return {
    documents: [],
  };
}

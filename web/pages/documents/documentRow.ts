// A document as the pages show it, from the local store or from the server.
import type { StoredDocument } from "../../memory";
import { textOf } from "../shared";
import { kDefaultType } from "./documentTypes";
import { isRecord } from "../../decode";

export interface DocumentMetadata {
  audio_url?: string;
  word_count?: number;
  duration_s?: number;
}

export interface DocumentRow {
  id: string;
  title: string;
  doc_type: string;
  content: string;
  /** ISO 8601. */
  created_at: string;
  metadata?: DocumentMetadata;
}

function typeOrDefault(type: string | null | undefined): string {
  return type === null || type === undefined || type === "" ? kDefaultType : type;
}

export function rowFromStored(document: StoredDocument): DocumentRow {
  return {
    id: document.id,
    title: document.title,
    doc_type: typeOrDefault(document.docType),
    content: document.content,
    created_at: new Date(document.createdAt).toISOString(),
  };
}

function metadataOf(value: unknown): DocumentMetadata | undefined {
  if (!isRecord(value)) return undefined;
  const metadata: DocumentMetadata = {};
  if (typeof value.audio_url === "string" && value.audio_url !== "") metadata.audio_url = value.audio_url;
  if (typeof value.word_count === "number" && Number.isFinite(value.word_count)) metadata.word_count = value.word_count;
  if (typeof value.duration_s === "number" && Number.isFinite(value.duration_s)) metadata.duration_s = value.duration_s;
  return metadata;
}

/** The server's answer, or null when it is not a document. */
export function rowFromServer(value: unknown): DocumentRow | null {
  if (!isRecord(value) || typeof value.id !== "string" || typeof value.content !== "string") return null;
  const row: DocumentRow = {
    id: value.id,
    title: textOf(value, "title"),
    doc_type: typeOrDefault(textOf(value, "doc_type")),
    content: value.content,
    created_at: textOf(value, "created_at"),
  };
  const metadata = metadataOf(value.metadata);
  if (metadata !== undefined) row.metadata = metadata;
  return row;
}

// A document's texts as both back ends store them: title, type and content sealed, opened on reading.
import { openSealed, sealText } from "../cipher";
import type { StoredDocument } from "./documentsStoreShape";
import { openFields } from "./openFields";

type DocumentTexts = Pick<StoredDocument, "title" | "docType" | "content">;

export async function sealedDocumentTexts({ title, docType, content }: DocumentTexts): Promise<DocumentTexts> {
  const [sealedTitle, sealedType, sealedContent] = await Promise.all([
    sealText(title),
    docType === null ? null : sealText(docType),
    sealText(content),
  ]);
  return { title: sealedTitle, docType: sealedType, content: sealedContent };
}

/** A title or content that cannot be opened reads as "", a type as none; either marks the document unreadable. */
export async function openedDocument(stored: StoredDocument): Promise<StoredDocument> {
  const opened = await openFields(stored, ["title", "content"]);
  if (stored.docType === null) return opened;
  const docType = await openSealed(stored.docType);
  return docType.readable ? { ...opened, docType: docType.text } : { ...opened, docType: null, unreadable: true };
}

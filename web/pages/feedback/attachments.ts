// The files picked for a report, listed with a tag by kind. They stay on this device: the report the
// server takes has no place for them.

export const kAttachmentTypes = "image/*,video/*,audio/*,application/pdf,.doc,.docx";

export type AttachmentTag = "IMG" | "AUD" | "DOC";

export function attachmentTag(mimeType: string): AttachmentTag {
  if (mimeType.startsWith("image/")) return "IMG";
  if (mimeType.startsWith("audio/")) return "AUD";
  return "DOC";
}

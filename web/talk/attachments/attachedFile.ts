// A text file attached to the next message: picked in the desktop's open dialog and read by the shell,
// or chosen in the browser's file input; either way its name and its first 8,000 characters.
import { dialog, fs } from "../../native";
import { firstCodePoints } from "../codePoints";
import type { FileContext } from "../turn";

export const kFileCharacters = 8_000;
// A character takes at most four bytes of UTF-8, and a byte that is not UTF-8 becomes one replacement
// character, so this start of a file decodes to at least the characters kept: a character cut at its
// end falls after them. A huge file is never read whole.
const kFileBytes = kFileCharacters * 4;
const kTextExtensions = ["txt", "md", "csv", "json", "py", "js", "ts", "html", "css", "xml"];
/** What the browser's file input offers. */
export const kBrowserFileAccept = `${kTextExtensions.map((extension) => `.${extension}`).join(",")},text/*`;

/** The cut counts characters as people do, so it never splits a surrogate pair. */
export function fileContextOf(name: string, text: string): FileContext {
  return { name, content: firstCodePoints(text, kFileCharacters) };
}

export function fileNameOfPath(path: string): string {
  return path.split(/[\\/]/).filter((part) => part !== "").at(-1) ?? path;
}

/** Bytes that are not UTF-8 become replacement characters instead of failing the whole file. */
export function decodeFileBytes(bytes: Uint8Array): string {
  return new TextDecoder("utf-8").decode(bytes);
}

/** The desktop's open dialog; null when the user cancels. */
export async function pickNativeFile(): Promise<FileContext | null> {
  const picked = await dialog.open({ multiple: false, filters: [{ name: "Text", extensions: kTextExtensions }] });
  const path = Array.isArray(picked) ? picked[0] : picked;
  if (!path) return null;
  return fileContextOf(fileNameOfPath(path), decodeFileBytes(await fs.readTextFile(path, kFileBytes)));
}

/** A file from the browser's input, decoded the same way. */
export async function readBrowserFile(file: Blob & { name: string }): Promise<FileContext> {
  return fileContextOf(file.name, decodeFileBytes(new Uint8Array(await file.slice(0, kFileBytes).arrayBuffer())));
}

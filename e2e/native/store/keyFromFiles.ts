// What someone holding only a copy of the app's folders tries: every base64 text found in any file (the
// form the device secret takes) as the at-rest cipher's key material, alone and joined with every
// account id found, under every salt found, against the sealed values found, through the cipher's own
// derivation (PBKDF2-SHA-256, 200,000 rounds, AES-256-GCM).
import { createDecipheriv, pbkdf2 } from "node:crypto";
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";

export interface FoundInFiles {
  texts: Set<string>;
  accountIds: Set<string>;
  salts: Set<string>;
  sealed: Set<string>;
}

/** Every file under the folders, recursively; folders that do not exist hold nothing. */
export function filesUnder(folders: readonly string[]): string[] {
  const files: string[] = [];
  const walk = (folder: string) => {
    let names: string[];
    try {
      names = readdirSync(folder);
    } catch {
      return;
    }
    for (const name of names) {
      const entry = path.join(folder, name);
      const status = statSync(entry, { throwIfNoEntry: false });
      if (status?.isDirectory()) walk(entry);
      else if (status?.isFile()) files.push(entry);
    }
  };
  folders.forEach(walk);
  return files;
}

/** A file's text as UTF-8/Latin-1 and as UTF-16 (WebKit's localStorage keeps its values so). */
export function textsOf(file: string): string[] {
  const bytes = readFileSync(file);
  return [bytes.toString("latin1"), bytes.toString("utf16le"), bytes.subarray(1).toString("utf16le")];
}

// An account id as the store marks its rows: the id, then the unit separator.
const kRowMarker = new RegExp(`([A-Za-z0-9_.@:-]{1,80})${String.fromCharCode(0x1f)}`, "g");

export function foundIn(files: readonly string[]): FoundInFiles {
  const found: FoundInFiles = { texts: new Set(), accountIds: new Set(), salts: new Set(), sealed: new Set() };
  for (const file of files) {
    for (const text of textsOf(file)) {
      for (const [sealed] of text.matchAll(/enc[12]:[A-Za-z0-9+/]{16}\.[A-Za-z0-9+/]{22,}={0,2}/g)) found.sealed.add(sealed);
      for (const [, id] of text.matchAll(kRowMarker)) if (id) found.accountIds.add(id);
      for (const [candidate] of text.matchAll(/[A-Za-z0-9+/]{16,128}={0,2}/g)) {
        found.texts.add(candidate);
        if (candidate.length === 24 && Buffer.from(candidate, "base64").length === 16) found.salts.add(candidate);
      }
    }
  }
  return found;
}

function derive(material: string, salt: string): Promise<Buffer> {
  return new Promise((resolve, reject) =>
    pbkdf2(Buffer.from(material, "utf8"), Buffer.from(salt, "base64"), 200_000, 32, "sha256", (error, key) =>
      error ? reject(error) : resolve(key),
    ),
  );
}

function opens(key: Buffer, sealed: string): boolean {
  // Both sealed forms ("enc1:", "enc2:") have the same layout after their prefix.
  const [iv = "", output = ""] = sealed.slice("enc1:".length).split(".");
  const bytes = Buffer.from(output, "base64");
  if (bytes.length < 16) return false;
  try {
    const decipher = createDecipheriv("aes-256-gcm", key, Buffer.from(iv, "base64"));
    decipher.setAuthTag(bytes.subarray(bytes.length - 16));
    decipher.update(bytes.subarray(0, bytes.length - 16));
    decipher.final();
    return true;
  } catch {
    return false;
  }
}

/** The materials that `secret` gives with the account ids: alone, and joined as the page joins them. */
export function materialsOf(secret: string, accountIds: Iterable<string>): string[] {
  return [secret, ...[...accountIds].map((id) => `${secret}:${id}`)];
}

/** The first material (under some salt) that opens one of the sealed values; null when none does. */
export async function materialThatOpens(
  materials: readonly string[],
  salts: Iterable<string>,
  sealed: Iterable<string>,
): Promise<string | null> {
  // Opening is cheap next to deriving: every value found is tried.
  const samples = [...sealed];
  const tries = [...salts].flatMap((salt) => materials.map((material) => ({ material, salt })));
  for (let at = 0; at < tries.length; at += 8) {
    const batch = tries.slice(at, at + 8);
    const keys = await Promise.all(batch.map(({ material, salt }) => derive(material, salt)));
    const hit = keys.findIndex((key) => samples.some((value) => opens(key, value)));
    if (hit >= 0) return batch[hit]?.material ?? null;
  }
  return null;
}

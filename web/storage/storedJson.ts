// Values kept as JSON text, in the local store's metadata or in browser storage. Nothing kept reads as no
// value; text that is no JSON reads as no value too, reported, so one damaged write never breaks a reader.
import { reportFailure } from "../logging";

/** The part of the local store that keeps text under a key ("" when nothing is kept). */
export interface MetaStore {
  getMeta(key: string): Promise<string>;
  setMeta(key: string, value: string): Promise<void>;
}

/** The value in kept JSON text; undefined when nothing is kept or the text is no JSON (reported as `where`). */
export function storedJsonValue(text: string | null, where: string): unknown {
  if (text === null || text.trim() === "") return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch (error) {
    reportFailure(where, error);
    return undefined;
  }
}

/** The value kept under `key`, decoded; `decode` also says what no value (undefined) means. */
export async function readStoredJson<T>(store: MetaStore, key: string, decode: (value: unknown) => T, where: string): Promise<T> {
  return decode(storedJsonValue(await store.getMeta(key), where));
}

export function writeStoredJson(store: MetaStore, key: string, value: unknown): Promise<void> {
  return store.setMeta(key, JSON.stringify(value));
}

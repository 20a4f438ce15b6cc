// The two small records beside the decks: which decks were published (local id → community id), and the
// credential outcome of each deck. Unreadable values count as empty.
import { readStoredJson, writeStoredJson, type MetaStore } from "../../../storage";
import { localStore } from "../../../memory";
import { isRecord } from "../../../decode";

export const kPublishedKey = "learn_published_ids";
export const kCredentialsKey = "learn_credentials";

export type PublishedIds = Record<string, string>;

export type CredentialOutcome = "signIn" | "comingSoon" | "needsSetup" | "retry";

export type CredentialRecord =
  | { status: "earned"; vcId: string; at: number }
  | { status: "attempted"; lastOutcome: CredentialOutcome; at: number };

export type CredentialRecords = Record<string, CredentialRecord>;

const objectOf = (value: unknown): Record<string, unknown> => (isRecord(value) ? value : {});

function readObject(key: string, store: MetaStore): Promise<Record<string, unknown>> {
  return readStoredJson(store, key, objectOf, "exchangeRecords: readObject");
}

export async function loadPublishedIds(store: MetaStore = localStore): Promise<PublishedIds> {
  const entries = Object.entries(await readObject(kPublishedKey, store));
  return Object.fromEntries(entries.filter((entry): entry is [string, string] => typeof entry[1] === "string"));
}

export function savePublishedIds(ids: PublishedIds, store: MetaStore = localStore): Promise<void> {
  return writeStoredJson(store, kPublishedKey, ids);
}

export async function loadCredentials(store: MetaStore = localStore): Promise<CredentialRecords> {
  const entries = Object.entries(await readObject(kCredentialsKey, store));
  return Object.fromEntries(entries.filter(([, record]) => isRecord(record) && typeof record.status === "string")) as CredentialRecords;
}

export function saveCredentials(records: CredentialRecords, store: MetaStore = localStore): Promise<void> {
  return writeStoredJson(store, kCredentialsKey, records);
}

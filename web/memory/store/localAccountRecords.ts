// The local store's records by the account that owns them, across its tables, for leaving the device
// and for telling whether any of their texts is still sealed as an earlier version sealed it.
import { isSealedAsBefore } from "../cipher";
import { ownerOf, unmarkedOf } from "./accountScope";
import type { AccountRecords } from "./accountRecords";
import type { LocalStore } from "./localStoreShape";

interface StoredRecord {
  /** The stored id or key that carries the owner's mark. */
  marked: string;
  /** Its texts as stored, the sealed ones among them. */
  texts: readonly string[];
  remove(): Promise<void>;
}

async function storedRecords(store: LocalStore): Promise<StoredRecord[]> {
  const [meta, entities, relationships, turns, embeddings] = await Promise.all([
    store.allMeta(),
    store.allEntities(),
    store.allRelationships(),
    store.listTurns(),
    store.allEmbeddings(),
  ]);
  return [
    ...meta.map(({ key, value }) => ({ marked: key, texts: [value], remove: () => store.deleteMeta(key) })),
    ...entities.map(({ id, type, name }) => ({
      marked: id,
      texts: [unmarkedOf(id), type, name],
      remove: () => store.deleteEntity(id),
    })),
    ...relationships.map(({ key, fromId, toId, type }) => ({
      marked: fromId,
      texts: [unmarkedOf(fromId), unmarkedOf(toId), type],
      remove: () => store.deleteRelationship(key),
    })),
    ...turns.map(({ id, userMessage, assistantMessage }) => ({
      marked: id,
      texts: [userMessage, assistantMessage],
      remove: () => store.deleteTurn(id),
    })),
    ...embeddings.map(({ id, text }) => ({ marked: id, texts: [text], remove: () => store.deleteEmbedding(id) })),
  ];
}

export function localAccountRecords(store: LocalStore): Omit<AccountRecords, "sealAsNow"> {
  return {
    async forgetAccount(scope) {
      for (const record of await storedRecords(store)) if (scope.owns(record.marked)) await record.remove();
    },
    holdsAccountRecords: async () => (await storedRecords(store)).some((record) => ownerOf(record.marked) !== ""),
    holdsEarlierSeals: async () => (await storedRecords(store)).some((record) => record.texts.some(isSealedAsBefore)),
  };
}

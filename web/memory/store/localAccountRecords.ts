// The local store's records by the account that owns them, across its tables, for leaving the device.
import { ownerOf } from "./accountScope";
import type { AccountRecords } from "./accountRecords";
import type { LocalStore } from "./localStoreShape";

interface StoredRecord {
  /** The stored id or key that carries the owner's mark. */
  marked: string;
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
    ...meta.map(({ key }) => ({ marked: key, remove: () => store.deleteMeta(key) })),
    ...entities.map(({ id }) => ({ marked: id, remove: () => store.deleteEntity(id) })),
    ...relationships.map(({ key, fromId }) => ({ marked: fromId, remove: () => store.deleteRelationship(key) })),
    ...turns.map(({ id }) => ({ marked: id, remove: () => store.deleteTurn(id) })),
    ...embeddings.map(({ id }) => ({ marked: id, remove: () => store.deleteEmbedding(id) })),
  ];
}

export function localAccountRecords(store: LocalStore): AccountRecords {
  return {
    async forgetAccount(scope) {
      for (const record of await storedRecords(store)) if (scope.owns(record.marked)) await record.remove();
    },
    holdsAccountRecords: async () => (await storedRecords(store)).some((record) => ownerOf(record.marked) !== ""),
  };
}

// The local store in a browser: object stores of "quvo_web". Failures reject with the browser's error.
import { ownerOf } from "./accountScope";
import { inTransaction, openQuvoWeb, requestResult, type OpenQuvoWeb, type StoreName } from "./indexedDb";
import type { LocalStore, MetaEntry, StoreClock } from "./localStoreShape";
import { newTurn } from "./newTurn";
import {
  dataAccessFrom,
  dataAccessKey,
  dataAccessKinds,
  dataAccessSetting,
  embeddingCap,
  givenCreatedAt,
  relationshipKey,
  turnLifetimeMs,
  type Embedding,
  type Entity,
  type Relationship,
  type Turn,
} from "./records";
import { reportDropped } from "../../logging";

export interface BrowserStoreOptions extends StoreClock {
  open?: OpenQuvoWeb;
}

const clearedStores: StoreName[] = ["conversations", "embeddings", "entities", "relationships", "metadata"];

// Array sorts are stable, so records with equal times keep the store's key order.
type Timed = { createdAt: number };
const oldestFirst = <T extends Timed>(records: T[]) => records.sort((a, b) => a.createdAt - b.createdAt);
const newestFirst = <T extends Timed>(records: T[]) => records.sort((a, b) => b.createdAt - a.createdAt);

export function createBrowserLocalStore({ open = openQuvoWeb, now = Date.now }: BrowserStoreOptions = {}): LocalStore {
  const readAll = async <T>(name: StoreName): Promise<T[]> => {
    const db = await open();
    return inTransaction(db, name, "readonly", (tx) => requestResult(tx.objectStore(name).getAll() as IDBRequest<T[]>));
  };

  const write = async (name: StoreName, record: unknown): Promise<void> => {
    const db = await open();
    await inTransaction(db, name, "readwrite", (tx) => requestResult(tx.objectStore(name).put(record)));
  };

  const getMeta = async (key: string): Promise<string> => {
    const db = await open();
    const record = await inTransaction(db, "metadata", "readonly", (tx) =>
      requestResult(tx.objectStore("metadata").get(key) as IDBRequest<{ value: string } | undefined>),
    );
    return record?.value ?? "";
  };

  const setMeta = (key: string, value: string) => write("metadata", { key, value });

  const newestByCursor = async (n: number): Promise<Turn[]> => {
    const db = await open();
    const found = await inTransaction(db, "conversations", "readonly", async (tx) => {
      const taken: Turn[] = [];
      const cursor = tx.objectStore("conversations").index("createdAt").openCursor(null, "prev");
      await new Promise<void>((resolve, reject) => {
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at || taken.length >= n) return resolve();
          taken.push(at.value as Turn);
          at.continue();
        };
        cursor.onerror = () => reject(cursor.error);
      });
      return taken;
    });
    return found;
  };

  // Counted among the embeddings of the owner of the one written. The count and the delete share one
  // read-write transaction, which IndexedDB runs one at a time, so concurrent upserts cannot both
  // delete the same excess.
  const capEmbeddings = async (db: IDBDatabase, written: string): Promise<void> => {
    await inTransaction(db, "embeddings", "readwrite", async (tx) => {
      const store = tx.objectStore("embeddings");
      const all = (await requestResult(store.getAll())) as Embedding[];
      const own = all.filter((embedding) => ownerOf(embedding.id) === ownerOf(written));
      const excess = own.length - embeddingCap;
      if (excess <= 0) return;
      for (const embedding of oldestFirst(own).slice(0, excess)) store.delete(embedding.id);
    });
  };

  const remove = async (name: StoreName, key: string): Promise<void> => {
    const db = await open();
    await inTransaction(db, name, "readwrite", (tx) => requestResult(tx.objectStore(name).delete(key)));
  };

  return {
    getMeta,
    setMeta,
    deleteMeta: (key) => remove("metadata", key),
    allMeta: () => readAll<MetaEntry>("metadata"),
    async getDataAccess() {
      const values = new Map<string, string>();
      for (const kind of dataAccessKinds) values.set(dataAccessKey(kind), await getMeta(dataAccessKey(kind)));
      return dataAccessFrom((key) => values.get(key));
    },
    async setDataAccess(kind, on) {
      await setMeta(...dataAccessSetting(kind, on));
    },
    async saveTurn(sessionId, userText, replyText) {
      const turn = newTurn(sessionId, userText, replyText, now());
      await write("conversations", turn);
      return turn.id;
    },
    async importTurn(turn) {
      await write("conversations", turn);
    },
    async rewriteTurn(turn) {
      await write("conversations", turn);
    },
    deleteTurn: (id) => remove("conversations", id),
    async listTurns(sessionId) {
      const db = await open();
      const found = await inTransaction(db, "conversations", "readonly", (tx) => {
        const store = tx.objectStore("conversations");
        const request = sessionId === undefined ? store.getAll() : store.index("sessionId").getAll(sessionId);
        return requestResult(request as IDBRequest<Turn[]>);
      });
      return oldestFirst(found);
    },
    async purgeOldTurns() {
      const db = await open();
      // Exclusive bound: a turn exactly 7 days old stays, as on SQLite.
      const range = IDBKeyRange.upperBound(now() - turnLifetimeMs, true);
      await inTransaction(db, "conversations", "readwrite", (tx) => {
        const cursor = tx.objectStore("conversations").index("createdAt").openCursor(range);
        return new Promise<void>((resolve, reject) => {
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at) return resolve();
            at.delete();
            at.continue();
          };
          cursor.onerror = () => reject(cursor.error);
        });
      });
    },
    async recentTurns(n = 6) {
      return (await newestByCursor(n)).reverse();
    },
    async countTurns() {
      const db = await open();
      return inTransaction(db, "conversations", "readonly", (tx) =>
        requestResult(tx.objectStore("conversations").count()),
      );
    },
    async newestTurns(n = 200) {
      return newestFirst(await readAll<Turn>("conversations")).slice(0, n);
    },
    async upsertEmbedding(id, text, vector) {
      await write("embeddings", { id, text, vector, createdAt: now() });
      await capEmbeddings(await open(), id);
    },
    deleteEmbedding: (id) => remove("embeddings", id),
    allEmbeddings: () => readAll<Embedding>("embeddings"),
    async newestEmbeddings(n = 50) {
      return newestFirst(await readAll<Embedding>("embeddings")).slice(0, n);
    },
    allEntities: () => readAll<Entity>("entities"),
    async upsertEntity(entity) {
      const db = await open();
      await inTransaction(db, "entities", "readwrite", async (tx) => {
        const store = tx.objectStore("entities");
        const old = (await requestResult(store.get(entity.id))) as Entity | undefined;
        await requestResult(store.put({ ...entity, createdAt: old?.createdAt ?? givenCreatedAt(entity) ?? now() }));
      });
    },
    async deleteEntity(id) {
      const db = await open();
      await inTransaction(db, "entities", "readwrite", (tx) => requestResult(tx.objectStore("entities").delete(id)));
    },
    async topEntities(n = 8) {
      const [entities, relationships] = await Promise.all([
        readAll<Entity>("entities"),
        readAll<Relationship>("relationships"),
      ]);
      const score = new Map<string, number>();
      for (const { fromId, toId, weight } of relationships) {
        score.set(fromId, (score.get(fromId) ?? 0) + weight);
        score.set(toId, (score.get(toId) ?? 0) + weight);
      }
      return entities.sort((a, b) => (score.get(b.id) ?? 0) - (score.get(a.id) ?? 0)).slice(0, n);
    },
    allRelationships: () => readAll<Relationship>("relationships"),
    async addRelationship(fromId, toId, type, weight = 1) {
      const key = relationshipKey(fromId, toId, type);
      const db = await open();
      await inTransaction(db, "relationships", "readwrite", async (tx) => {
        const store = tx.objectStore("relationships");
        const old = (await requestResult(store.get(key))) as Relationship | undefined;
        const record: Relationship = { key, fromId, toId, type, weight: (old?.weight ?? 0) + weight, updatedAt: now() };
        await requestResult(store.put(record));
      });
    },
    async deleteRelationship(key) {
      const db = await open();
      await inTransaction(db, "relationships", "readwrite", (tx) =>
        requestResult(tx.objectStore("relationships").delete(key)),
      );
    },
    async requestPersistentStorage() {
      const storage = globalThis.navigator?.storage;
      // Only a request: the browser may say no, and the store works either way.
      if (typeof storage?.persist === "function") await storage.persist().catch(reportDropped("browserLocalStore: persist", false));
    },
    async clearAll() {
      const db = await open();
      await inTransaction(db, clearedStores, "readwrite", async (tx) => {
        for (const name of clearedStores) await requestResult(tx.objectStore(name).clear());
      });
    },
  };
}

// The browser's database "quvo_web": one shared opener that creates every object store, and promise
// forms of IndexedDB's requests and transactions.
import { sharedAttempt } from "./sharedAttempt";
import { reportDropped } from "../../logging";

export const quvoWebName = "quvo_web";
export const quvoWebVersion = 5;

export type StoreName = "conversations" | "embeddings" | "entities" | "relationships" | "metadata" | "documents";

const objectStores: { name: StoreName; keyPath: string; indexes: string[] }[] = [
  { name: "conversations", keyPath: "id", indexes: ["sessionId", "createdAt"] },
  { name: "embeddings", keyPath: "id", indexes: ["createdAt"] },
  { name: "entities", keyPath: "id", indexes: [] },
  { name: "relationships", keyPath: "key", indexes: [] },
  { name: "metadata", keyPath: "key", indexes: [] },
  { name: "documents", keyPath: "id", indexes: ["createdAt"] },
];

// Stores made by an earlier version keep their data; only missing ones are created.
function createMissingStores(db: IDBDatabase): void {
  for (const { name, keyPath, indexes } of objectStores) {
    if (db.objectStoreNames.contains(name)) continue;
    const store = db.createObjectStore(name, { keyPath });
    for (const index of indexes) store.createIndex(index, index, { unique: false });
  }
}

export type OpenQuvoWeb = () => Promise<IDBDatabase>;

export function createQuvoWebOpener(factory: () => IDBFactory = () => indexedDB): OpenQuvoWeb {
  return sharedAttempt(
    () =>
      new Promise<IDBDatabase>((resolve, reject) => {
        const request = factory().open(quvoWebName, quvoWebVersion);
        request.onupgradeneeded = () => createMissingStores(request.result);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      }),
  );
}

/** The page's one connection, shared by the local store and the documents store. */
export const openQuvoWeb: OpenQuvoWeb = createQuvoWebOpener();

export function requestResult<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/**
 * Runs `work` in one transaction and answers its result once the transaction has committed. `work`
 * may await only requests of this transaction: any other wait lets the transaction commit early.
 */
export async function inTransaction<T>(
  db: IDBDatabase,
  stores: StoreName | StoreName[],
  mode: IDBTransactionMode,
  work: (transaction: IDBTransaction) => Promise<T>,
): Promise<T> {
  const transaction = db.transaction(stores, mode);
  const committed = new Promise<void>((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new DOMException("transaction aborted", "AbortError"));
  });
  try {
    const result = await work(transaction);
    await committed;
    return result;
  } catch (error) {
    committed.catch(reportDropped("indexedDb: committed"));
    abortQuietly(transaction);
    throw error;
  }
}

// A failed step must not leave the steps before it committed.
function abortQuietly(transaction: IDBTransaction): void {
  try {
    transaction.abort();
  } catch {
    // Not a failure: a transaction that already finished or aborted refuses a second abort.
  }
}

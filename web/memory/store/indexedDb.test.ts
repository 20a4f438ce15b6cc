// Opening quvo_web: every store created, an earlier version upgraded in place, a failed opening retried.
import { IDBFactory } from "fake-indexeddb";
import { describe, expect, it, vi } from "vitest";
import { createBrowserLocalStore } from "./browserLocalStore";
import { createQuvoWebOpener, inTransaction, quvoWebName, quvoWebVersion, requestResult } from "./indexedDb";

function openVersion(factory: IDBFactory, version: number, upgrade: (db: IDBDatabase) => void): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = factory.open(quvoWebName, version);
    request.onupgradeneeded = () => upgrade(request.result);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

describe("the shared opener of quvo_web", () => {
  it("creates every store with its indexes at version 5", async () => {
    const db = await createQuvoWebOpener(() => new IDBFactory())();
    expect(db.version).toBe(quvoWebVersion);
    const indexes = (name: string) => [...db.transaction(name).objectStore(name).indexNames].sort();
    expect([...db.objectStoreNames].sort()).toEqual([
      "conversations",
      "documents",
      "embeddings",
      "entities",
      "metadata",
      "relationships",
    ]);
    expect(indexes("conversations")).toEqual(["createdAt", "sessionId"]);
    expect(indexes("embeddings")).toEqual(["createdAt"]);
    expect(indexes("documents")).toEqual(["createdAt"]);
    db.close();
  });

  it("keeps the stores and data of an earlier version and adds the missing ones", async () => {
    const factory = new IDBFactory();
    const old = await openVersion(factory, 4, (db) => db.createObjectStore("metadata", { keyPath: "key" }));
    await inTransaction(old, "metadata", "readwrite", (tx) =>
      requestResult(tx.objectStore("metadata").put({ key: "user_name", value: "Ana" })),
    );
    old.close();
    const open = createQuvoWebOpener(() => factory);
    const store = createBrowserLocalStore({ open });
    expect(await store.getMeta("user_name")).toBe("Ana");
    expect((await open()).objectStoreNames.contains("documents")).toBe(true);
    (await open()).close();
  });

  it("passes a failed opening to the caller and tries again on the next call", async () => {
    const factory = new IDBFactory();
    const blocker = await openVersion(factory, 6, () => {});
    blocker.close();
    const open = createQuvoWebOpener(() => factory);
    const store = createBrowserLocalStore({ open });
    await expect(store.getMeta("k")).rejects.toMatchObject({ name: "VersionError" });
    const fresh = new IDBFactory();
    const retried = createQuvoWebOpener(vi.fn().mockReturnValueOnce(factory).mockReturnValue(fresh));
    await expect(retried()).rejects.toMatchObject({ name: "VersionError" });
    expect((await retried()).version).toBe(quvoWebVersion);
  });
});

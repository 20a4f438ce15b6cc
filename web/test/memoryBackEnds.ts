// Both back ends of the local and documents stores, each fresh for one test: SQLite through the fake
// bridge and the better-sqlite3 transport, and IndexedDB on a private fake-indexeddb factory.
import { IDBFactory } from "fake-indexeddb";
import { createBrowserDocumentsStore } from "../memory/store/browserDocumentsStore";
import { createBrowserLocalStore } from "../memory/store/browserLocalStore";
import type { DocumentsBackEnd } from "../memory/store/documentsStoreShape";
import { createQuvoWebOpener, inTransaction, requestResult, type StoreName } from "../memory/store/indexedDb";
import type { LocalStore } from "../memory/store/localStoreShape";
import { quvoDatabase } from "../memory/store/schema";
import { createSqliteDocumentsStore } from "../memory/store/sqliteDocumentsStore";
import { createSqliteLocalStore } from "../memory/store/sqliteLocalStore";
import { installFakeBridge, type FakeBridge } from "./fakeBridge";
import { installFakeDeviceSecret } from "./fakeDeviceSecret";
import { installSqlTransport, type OpenDatabase, type SqlTransport } from "./sqlTransport";

export const startOfTests = 1_700_000_000_000;

export interface TestClock {
  now: () => number;
  set(ms: number): void;
  advance(ms?: number): void;
}

export function testClock(start = startOfTests): TestClock {
  let at = start;
  return {
    now: () => at,
    set: (ms) => void (at = ms),
    advance: (ms = 1) => void (at += ms),
  };
}

export interface BackEnd {
  clock: TestClock;
  store: LocalStore;
  documents: DocumentsBackEnd;
  /** What one table or object store holds, as written (sealed texts stay sealed). */
  stored(name: StoreName): Promise<Record<string, unknown>[]>;
  close(): Promise<void>;
}

export interface NativeBackEnd extends BackEnd {
  bridge: FakeBridge;
  transport: SqlTransport;
}

export function nativeBackEnd(open?: OpenDatabase): NativeBackEnd {
  const clock = testClock();
  const bridge = installFakeBridge();
  const transport = installSqlTransport(bridge, open);
  installFakeDeviceSecret(bridge);
  return {
    clock,
    bridge,
    transport,
    store: createSqliteLocalStore({ now: clock.now }),
    documents: createSqliteDocumentsStore({ now: clock.now }),
    async stored(name) {
      return transport.database(quvoDatabase).prepare(`SELECT * FROM ${name}`).all() as Record<string, unknown>[];
    },
    async close() {
      transport.closeAll();
      bridge.uninstall();
    },
  };
}

export function browserBackEnd(factory = new IDBFactory()): BackEnd {
  const clock = testClock();
  const open = createQuvoWebOpener(() => factory);
  return {
    clock,
    store: createBrowserLocalStore({ open, now: clock.now }),
    documents: createBrowserDocumentsStore({ open, now: clock.now }),
    async stored(name) {
      return inTransaction(await open(), name, "readonly", (tx) =>
        requestResult(tx.objectStore(name).getAll() as IDBRequest<Record<string, unknown>[]>),
      );
    },
    async close() {
      (await open()).close();
    },
  };
}

export const backEnds = [
  ["SQLite", () => nativeBackEnd()],
  ["IndexedDB", () => browserBackEnd()],
] as const satisfies readonly (readonly [string, () => BackEnd])[];

// What the page remembers on the device, whichever store holds it, and the stores' shared options.
// The stores keep texts as given: the account-scoped store seals and opens them.
import type { DataAccess, DataAccessKind, Embedding, Entity, EntityInput, Relationship, Turn } from "./records";

export interface LocalStore {
  /** The value, or "" when absent. */
  getMeta(key: string): Promise<string>;
  setMeta(key: string, value: string): Promise<void>;
  deleteMeta(key: string): Promise<void>;
  /** Every metadata entry, in no order. */
  allMeta(): Promise<MetaEntry[]>;
  getDataAccess(): Promise<DataAccess>;
  setDataAccess(kind: DataAccessKind, on: boolean): Promise<void>;
  /** The new turn's id; none when the native database cannot be opened (nothing was stored). */
  saveTurn(sessionId: string, userText: string, replyText: string): Promise<string | undefined>;
  /**
   * Stores a turn made elsewhere (another device's, from the sync) under its own id and time. SQLite
   * keeps a turn already stored under the id; IndexedDB replaces it.
   */
  importTurn(turn: Omit<Turn, "unreadable">): Promise<void>;
  /** Writes a stored turn's texts anew in one step, keeping its id, session and time. */
  rewriteTurn(turn: Omit<Turn, "unreadable">): Promise<void>;
  deleteTurn(id: string): Promise<void>;
  /** Oldest first. */
  listTurns(sessionId?: string): Promise<Turn[]>;
  /** Drops turns older than 7 days; one exactly 7 days old stays. */
  purgeOldTurns(): Promise<void>;
  /** The newest n, oldest first. */
  recentTurns(n?: number): Promise<Turn[]>;
  countTurns(): Promise<number>;
  /** The newest n, newest first. */
  newestTurns(n?: number): Promise<Turn[]>;
  /** Writes, then keeps only the newest 500 embeddings of the same owner (see accountScope). */
  upsertEmbedding(id: string, text: string, vector: number[]): Promise<void>;
  deleteEmbedding(id: string): Promise<void>;
  allEmbeddings(): Promise<Embedding[]>;
  /** The newest n, newest first. */
  newestEmbeddings(n?: number): Promise<Embedding[]>;
  allEntities(): Promise<Entity[]>;
  /** Keeps the first insert's `createdAt`; a new one takes the `createdAt` given, else now. */
  upsertEntity(entity: EntityInput): Promise<void>;
  /** Its relationships stay. */
  deleteEntity(id: string): Promise<void>;
  /** By the summed weight of the relationships at either end, largest first. */
  topEntities(n?: number): Promise<Entity[]>;
  allRelationships(): Promise<Relationship[]>;
  /** Adds `weight` to the relationship of this triple (made with 0 when new). */
  addRelationship(fromId: string, toId: string, type: string, weight?: number): Promise<void>;
  deleteRelationship(key: string): Promise<void>;
  requestPersistentStorage(): Promise<void>;
  /** Removes every turn, embedding, entity, relationship and metadata entry. */
  clearAll(): Promise<void>;
}

export const localStoreMethods: Record<keyof LocalStore, true> = {
  getMeta: true,
  setMeta: true,
  deleteMeta: true,
  allMeta: true,
  getDataAccess: true,
  setDataAccess: true,
  saveTurn: true,
  importTurn: true,
  rewriteTurn: true,
  deleteTurn: true,
  listTurns: true,
  purgeOldTurns: true,
  recentTurns: true,
  countTurns: true,
  newestTurns: true,
  upsertEmbedding: true,
  deleteEmbedding: true,
  allEmbeddings: true,
  newestEmbeddings: true,
  allEntities: true,
  upsertEntity: true,
  deleteEntity: true,
  topEntities: true,
  allRelationships: true,
  addRelationship: true,
  deleteRelationship: true,
  requestPersistentStorage: true,
  clearAll: true,
};

export interface MetaEntry {
  key: string;
  value: string;
}

export interface StoreClock {
  /** ms since the epoch; the stores stamp records with it. */
  now?: () => number;
}

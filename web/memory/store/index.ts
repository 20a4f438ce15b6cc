// The stores on the device: the local store (metadata, turns, entities, relationships, embeddings) and
// the documents store, each over SQLite in the native shell and IndexedDB in a browser, kept apart
// per account, with their schema, records and the notice of a store started afresh.
export { documentsStore } from "./documentsStore";
export type { DocumentInput, DocumentsStore, StoredDocument } from "./documentsStoreShape";
export { currentAccountScope } from "./accountScope";
export type { AccountRecords } from "./accountRecords";
export type { TurnWrites } from "./accountScopedTurns";
export { type HeldAccount, holdAccount, isSignedInAs } from "./heldAccount";
export { localStore } from "./localStore";
export type { LocalStore } from "./localStoreShape";
export {
  type DataAccess,
  type DataAccessKind,
  type Embedding,
  type Entity,
  type EntityInput,
  type Relationship,
  relationshipKey,
  type Turn,
} from "./records";
export { serialized } from "./serialized";
export { type StoreNotice, useStoreNotice } from "./storeReset";

// What the rest of the front end may use of the local store, the at-rest cipher and the documents.
export { clearCipherKey, deriveCipherKey, openSealed, openText, sealText, type OpenedText } from "./atRestCipher";
export { ConversationClient, type ConversationClientOptions } from "./conversationClient";
export { documentsStore, type DocumentInput, type DocumentsStore, type StoredDocument } from "./documentsStore";
export { localStore, type LocalStore } from "./localStore";
export type { DataAccess, DataAccessKind, Embedding, Entity, EntityInput, Relationship, Turn } from "./records";
export { installMemoryTestHook } from "./testHook";

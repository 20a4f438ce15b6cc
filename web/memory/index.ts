// What the rest of the front end may use of the local store, the at-rest cipher, the documents, the
// memory (embeddings, recall, learning) and its sync.
export { bytesToBase64 } from "./base64";
export { clearCipherKey, deriveCipherKey, openSealed, openText, sealText, type OpenedText } from "./atRestCipher";
export { pullMemoryContext } from "./contextPull";
export { pushMemoryContext, scheduleContextPush } from "./contextPush";
export { ConversationClient, type ConversationClientOptions } from "./conversationClient";
export { pullConversations, pushConversations } from "./conversationSync";
export { cosineSimilarity } from "./cosineSimilarity";
export { computeFingerprint, deviceName, getDeviceId, registerFingerprint } from "./deviceIdentity";
export { documentsStore, type DocumentInput, type DocumentsStore, type StoredDocument } from "./documentsStore";
export { embedText, preloadEmbeddings, type Vector } from "./embeddingsClient";
export { embedTurn } from "./embedTurn";
export { hasStorage, keep, readKept, type StorageArea } from "./keptValues";
export { localStore, type LocalStore } from "./localStore";
export { extractMemory } from "./memoryLearner";
export { buildPatternContext } from "./patternContext";
export { getPersonaAddendum, setPersonaAddendum } from "./personaAddendum";
export { getProfile, setProfile, setProfileFact, type Profile } from "./profile";
export { randomUuid } from "./randomUuid";
export { recall, recallFor } from "./recall";
export { shouldRecall } from "./recallGate";
export type { DataAccess, DataAccessKind, Embedding, Entity, EntityInput, Relationship, Turn } from "./records";
export { reflectIfDue } from "./reflection";
export { readShapeCatalog, refreshShapeCatalog, type Shape } from "./shapeCatalog";
export { installMemoryTestHook } from "./testHook";
export { useAtRestKey } from "./useAtRestKey";
export { useMemorySync } from "./useMemorySync";

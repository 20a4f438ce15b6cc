// What the rest of the front end may use of the local store, the at-rest cipher, the documents, the
// memory (embeddings, recall, learning) and its sync.
export { clearCipherKey, deriveCipherKey, openSealed, openText, sealText, type OpenedText } from "./cipher";
export {
  pullMemoryContext,
  pushMemoryContext,
  scheduleContextPush,
  getPersonaAddendum,
  setPersonaAddendum,
  getProfile,
  setProfile,
  setProfileFact,
  type Profile,
  memorySyncKey,
  useMemorySync,
} from "./context";
export {
  ConversationClient,
  type ConversationClientOptions,
  pullConversations,
  pushConversations,
  computeFingerprint,
  deviceName,
  fingerprintKey,
  getDeviceId,
  registerFingerprint,
  randomUuid,
} from "./sync";
export { cosineSimilarity, embedText, type Vector, embedTurn, recall, recallFor, shouldRecall } from "./recall";
export {
  documentsStore,
  type DocumentInput,
  type DocumentsStore,
  type StoredDocument,
  localStore,
  type LocalStore,
  type HeldAccount,
  holdAccount,
  isSignedInAs,
  type TurnWrites,
  type DataAccess,
  type DataAccessKind,
  type Embedding,
  type Entity,
  type EntityInput,
  type Relationship,
  type Turn,
  serialized,
  useStoreNotice,
  type StoreNotice,
} from "./store";
export { forgetPersonalData } from "./forgetPersonalData";
export { extractMemory, buildPatternContext, reflectIfDue } from "./learning";
export { readShapeCatalog, refreshShapeCatalog, type Shape } from "./shapeCatalog";
export { installMemoryTestHook } from "./testHook";
export { useAtRestKey } from "./useAtRestKey";

// Talking to the sync server: who this device is, the memory and sync requests, and the conversations
// kept in step between devices.
export { ConversationClient, type ConversationClientOptions } from "./conversationClient";
export { pullConversations, pushConversations } from "./conversationSync";
export {
  computeFingerprint,
  deviceName,
  fingerprintKey,
  getDeviceId,
  registerFingerprint,
} from "./deviceIdentity";
export { randomUuid } from "./randomUuid";
export { getWithBearer, postJson, successfulAnswer, withinSyncLimit } from "./serverRequests";

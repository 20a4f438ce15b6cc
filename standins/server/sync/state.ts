// Kept between requests for this area: what each device synced, context entries and conversation turns.

export interface ContextEntry {
  userId: string;
  deviceId: string;
  key: string;
  value: string;
  updatedAt: string;
}

export interface ConversationTurn {
  userId: string;
  deviceId: string;
  turnAt: string;
  userMessage: string;
  assistantMessage: string;
}

export interface SyncState {
  contextEntries: ContextEntry[];
  conversations: ConversationTurn[];
}

export function emptySyncState(): SyncState {
  return {
    contextEntries: [],
    conversations: [],
  };
}

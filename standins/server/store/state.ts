// Everything the stand-in keeps between requests: each area's own state side by side, plain JSON so that
// --data can write it to a file.
import { emptyAccountState, type AccountState } from "../account/state";
import { emptyAdStudioStore, type AdStudioStore } from "../adStudio/state";
import { emptyAnalyticsState, type AnalyticsState } from "../analytics/state";
import { emptyAuthState, type AuthState } from "../auth/state";
import { emptyBriefState, type BriefState } from "../brief/state";
import { emptyCivicState, type CivicState } from "../civic/state";
import { emptyDocumentsState, type DocumentsState } from "../documents/state";
import { emptyIntegrationsState, type IntegrationsState } from "../integrations/state";
import { emptyLearnState, type LearnState } from "../learn/state";
import { emptyLedgerState, type LedgerState } from "../ledger/state";
import { emptyMissionsState, type MissionsState } from "../missions/state";
import { emptyPushState, type PushState } from "../push/state";
import { emptySecondState, type SecondState } from "../second/state";
import { emptySkillsState, type SkillsState } from "../skills/state";
import { emptySyncState, type SyncState } from "../sync/state";
import { emptyTalkState, type TalkState } from "../talk/state";
import { emptyWalletState, type WalletState } from "../wallet/state";

export interface StandinState
  extends AuthState,
    AccountState,
    SyncState,
    DocumentsState,
    AnalyticsState,
    PushState,
    SecondState,
    BriefState,
    SkillsState,
    LearnState,
    MissionsState,
    CivicState,
    IntegrationsState,
    WalletState,
    LedgerState,
    TalkState,
    AdStudioStore {
  nextId: number;
}

export function emptyState(): StandinState {
  return {
    nextId: 1,
    ...emptyAuthState(),
    ...emptyAccountState(),
    ...emptySyncState(),
    ...emptyDocumentsState(),
    ...emptyAnalyticsState(),
    ...emptyPushState(),
    ...emptySecondState(),
    ...emptyBriefState(),
    ...emptySkillsState(),
    ...emptyLearnState(),
    ...emptyMissionsState(),
    ...emptyCivicState(),
    ...emptyIntegrationsState(),
    ...emptyWalletState(),
    ...emptyLedgerState(),
    ...emptyTalkState(),
    ...emptyAdStudioStore(),
  };
}

// Ids are a counter in the state, so a fresh stand-in hands out the same ids in the same order.
export function takeId(state: StandinState, prefix: string): string {
  const id = `${prefix}-${state.nextId}`;
  state.nextId += 1;
  return id;
}

// Lists that only grow (events, notifications) keep their newest entries.
export function appendCapped<T>(list: T[], item: T, cap: number): void {
  list.push(item);
  if (list.length > cap) list.splice(0, list.length - cap);
}

// Everything the stand-in holds about one account: gathered for the export, removed on deletion.
import { isoNow, type Services } from "../services";
import type { StandinState } from "../store/state";
import type { NotificationPrefs } from "./state";
import type { User } from "../auth/state";

type Owned = { userId: string | null };

// The lists whose entries belong to one account.
const kOwnedLists = [
  "devices",
  "passkeys",
  "contextEntries",
  "conversations",
  "documents",
  "events",
  "feedback",
  "pushSubscriptions",
  "permitApplications",
  "skillSuggestions",
] as const satisfies readonly (keyof StandinState)[];

function ownedBy<T extends Owned>(list: readonly T[], user: User): T[] {
  return list.filter((entry) => entry.userId === user.id);
}

// The account's own entries without the account id repeated in each.
function withoutOwner<T extends Owned>(list: readonly T[], user: User): Omit<T, "userId">[] {
  return ownedBy(list, user).map(({ userId: _owner, ...rest }) => rest);
}

export function exportAccount(
  services: Services,
  user: User,
  record: Record<string, unknown>,
  prefs: NotificationPrefs,
): Record<string, unknown> {
  const { state } = services;
  return {
    exported_at: isoNow(services),
    source: "Quvo local stand-in",
    account: { ...record, created_at: user.createdAt, consent_at: user.consentAt, referral_code: user.referralCode },
    notification_prefs: prefs,
    devices: withoutOwner(state.devices, user),
    passkeys: withoutOwner(state.passkeys, user).map(({ credentialId, createdAt }) => ({
      credential_id: credentialId,
      created_at: createdAt,
    })),
    memory_context: withoutOwner(state.contextEntries, user),
    conversations: withoutOwner(state.conversations, user),
    documents: withoutOwner(state.documents, user),
    usage_events: withoutOwner(state.events, user),
    feedback: withoutOwner(state.feedback, user),
    push_subscriptions: withoutOwner(state.pushSubscriptions, user).map(({ endpoint, subscribedAt }) => ({
      endpoint,
      subscribedAt,
    })),
    permit_applications: withoutOwner(state.permitApplications, user),
    skill_suggestions: withoutOwner(state.skillSuggestions, user),
  };
}

// The account, its sessions and every entry it owns; its access tokens then fail as unknown.
export function deleteAccount(services: Services, user: User): void {
  const { state } = services;
  state.users = state.users.filter((candidate) => candidate.id !== user.id);
  for (const name of kOwnedLists) {
    const list = state[name] as Owned[];
    (state[name] as Owned[]) = list.filter((entry) => entry.userId !== user.id);
  }
  for (const [digest, record] of Object.entries(state.refreshTokens)) {
    if (record.userId === user.id) delete state.refreshTokens[digest];
  }
  delete state.notificationPrefs[user.id];
}

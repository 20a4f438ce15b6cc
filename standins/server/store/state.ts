// Everything the stand-in keeps between requests; plain JSON so that --data can write it to a file.
import type { JsonWebKey } from "node:crypto";

export interface User {
  id: string;
  phone: string | null;
  email: string | null;
  firstName: string;
  lastName: string;
  region: string | null;
  consentAt: string | null;
  referralCode: string | null;
  createdAt: string;
}

// Refresh tokens are kept as SHA-256 digests, so the data file cannot be replayed as a session.
export interface RefreshRecord {
  userId: string;
  expiresAt: number;
}

export interface Device {
  userId: string;
  fingerprint: string;
  name: string;
  lastSeenAt: string;
}

export interface Passkey {
  credentialId: string;
  userId: string;
  publicKey: JsonWebKey;
  algorithm: number;
  signCount: number;
  createdAt: string;
}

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

export interface StoredDocument {
  id: string;
  userId: string;
  title: string;
  docType: string | null;
  content: string;
  metadata: Record<string, unknown> | null;
  createdAt: string;
  updatedAt: string;
}

export interface UsageEvent {
  userId: string | null;
  sessionId: string | null;
  name: string;
  properties: Record<string, unknown>;
  receivedAt: string;
}

export interface FeedbackReport {
  id: string;
  userId: string | null;
  type: string;
  message: string;
  voiceState: string | null;
  receivedAt: string;
}

export interface PushSubscription {
  endpoint: string;
  keys: Record<string, string>;
  userId: string | null;
  subscribedAt: string;
}

export interface PushNotification {
  endpoint: string;
  body: string;
  receivedAt: string;
}

export interface PermitApplication {
  id: string;
  userId: string;
  permitTypeId: string;
  permitTypeName: string;
  formData: Record<string, string>;
  completenessScore: number;
  submittedAt: string;
}

// A civic issue a user reported, filed under the country code the page sent.
export interface CivicReport {
  id: string;
  userId: string;
  country: string;
  state: string | null;
  city: string | null;
  category: string;
  subcategory: string | null;
  title: string;
  description: string;
  status: string;
  submittedAt: string;
}

// An outside account a user connected (an authorization code or a bank link handed over), with the
// account text the provider reports for it.
export interface IntegrationLink {
  userId: string;
  provider: string;
  account: Record<string, string>;
  connectedAt: string;
}

// The server's daily brief of one user for one UTC date, as GET /brief/today answers it.
export interface StoredBrief {
  userId: string;
  date: string;
  brief: Record<string, unknown>;
}

export interface NotificationPrefs {
  sms_enabled: boolean;
  email_enabled: boolean;
}

export interface SkillSuggestion {
  userId: string;
  name: string;
  receivedAt: string;
}

export interface CommunityDeckRecord {
  id: string;
  publisherId: string;
  title: string;
  tag: string | null;
  description: string | null;
  questions: unknown[];
  installCount: number;
  createdAt: string;
}

export interface MissionEnrollmentRecord {
  id: string;
  userId: string;
  missionId: string;
  status: "active" | "in_progress" | "completed" | "paused";
  joinedAt: string;
  completedAt: string | null;
}

export interface CommunitySignupRecord {
  userId: string;
  missionId: string;
  status: "joined" | "active" | "completed";
  joinedAt: string;
}

// A user's programmable (self-custody) wallet at the wallet provider: no address until the setup
// challenge is completed with a PIN.
export interface CircleWallet {
  userId: string;
  address: string | null;
  blockchain: string;
  /** USDC in millionths, so sums stay exact. */
  balanceMicro: number;
}

// A challenge the provider's SDK confirms with the user's PIN: a wallet's setup or one transfer.
export interface WalletChallenge {
  id: string;
  userId: string;
  userToken: string;
  encryptionKey: string;
  transfer: { to: string; amountMicro: number } | null;
  completedAt: string | null;
}

export interface CircleTransfer {
  id: string;
  userId: string;
  direction: "in" | "out";
  amountMicro: number;
  counterparty: string;
  state: string;
  createdAt: string;
}

export interface WalletConnectionRecord {
  id: string;
  userId: string;
  name: string;
  handle: string | null;
  verified: boolean;
}

export interface WaitlistEntry {
  userId: string | null;
  email: string;
  region: string;
  joinedAt: string;
}

// One movement on the maker's account-based ledger, in millionths of a USD coin.
export interface LedgerEntry {
  id: string;
  userId: string;
  direction: "in" | "out";
  kind: string;
  memo: string | null;
  amountMicro: number;
  createdAt: string;
}

// One streamed talk reply: who asked and which model the page named, for the staff's usage figures.
export interface TalkReplyRecord {
  userId: string | null;
  provider: string | null;
  model: string | null;
  repliedAt: string;
}

export type AdPlatform = "tiktok" | "instagram" | "facebook";
export type AdFormat = "vertical" | "square" | "horizontal";

// A marketing video of the ad studio; media addresses are kept as the stand-in's own paths (or an
// outside address, for a render that never left the runner) and made absolute when answered.
export interface AdVariantRecord {
  id: string;
  title: string;
  script: string;
  captions: { text: string; startSec: number; endSec: number }[];
  durationSec?: number;
  hookType: string;
  emotion: string;
  animation: string;
  postCaptions: Record<AdPlatform, string>;
  mp4: Partial<Record<AdFormat, string>>;
  /** The value each lever was rendered with, which the lever statistics group by. */
  levers: Record<string, string>;
  createdAt: string;
}

// One post of a variant to one network, as the posting service reported it.
export interface AdPostRecord {
  variantId: string;
  platform: AdPlatform;
  id: string;
  ayrshareId: string;
  caption: string;
  mediaUrl: string;
  postedAt: string;
}

export interface AdRenderJob {
  id: string;
  status: "running" | "done" | "error";
  total: number;
  completed: number;
  message: string;
  error: string | null;
  startedAt: string;
  /** Lever values per variant still to render, worked out when the brief arrived. */
  plan: Record<string, string>[];
  formats: AdFormat[];
  theme: string | null;
}

export interface AdBoostRecord {
  variantId: string;
  fbPostId: string;
  accountId: string;
  adId: string;
  adName: string;
  status: "ACTIVE" | "PAUSED";
  dailyBudget: number;
  goal: string;
  countries: string[];
  gender: string;
  minAge: number;
  maxAge: number;
  interests: string[];
  createdAt: string;
}

export interface AdStudioState {
  variants: AdVariantRecord[];
  approvals: Record<string, "approved" | "rejected">;
  posts: AdPostRecord[];
  settings: Record<string, string>;
  jobs: AdRenderJob[];
  boosts: AdBoostRecord[];
  /** When the rankings were last re-fetched from the networks. */
  rankingsFetchedAt: string;
}

export interface StandinState {
  nextId: number;
  users: User[];
  refreshTokens: Record<string, RefreshRecord>;
  devices: Device[];
  passkeys: Passkey[];
  contextEntries: ContextEntry[];
  conversations: ConversationTurn[];
  documents: StoredDocument[];
  events: UsageEvent[];
  feedback: FeedbackReport[];
  pushSubscriptions: PushSubscription[];
  pushNotifications: PushNotification[];
  permitApplications: PermitApplication[];
  briefs: StoredBrief[];
  notificationPrefs: Record<string, NotificationPrefs>;
  skillSuggestions: SkillSuggestion[];
  communityDecks: CommunityDeckRecord[];
  /** Installs of the stand-in's own seeded decks, by deck id. */
  seededDeckInstalls: Record<string, number>;
  missionEnrollments: MissionEnrollmentRecord[];
  communitySignups: CommunitySignupRecord[];
  civicReports: CivicReport[];
  integrations: IntegrationLink[];
  circleWallets: CircleWallet[];
  walletChallenges: WalletChallenge[];
  circleTransfers: CircleTransfer[];
  walletConnections: WalletConnectionRecord[];
  walletWaitlist: WaitlistEntry[];
  ledgerEntries: LedgerEntry[];
  talkReplies: TalkReplyRecord[];
  /** The ad studio's library, seeded on its first use (the seed's dates follow the clock). */
  adStudio: AdStudioState | null;
}

export function emptyState(): StandinState {
  return {
    nextId: 1,
    users: [],
    refreshTokens: {},
    devices: [],
    passkeys: [],
    contextEntries: [],
    conversations: [],
    documents: [],
    events: [],
    feedback: [],
    pushSubscriptions: [],
    pushNotifications: [],
    permitApplications: [],
    briefs: [],
    notificationPrefs: {},
    skillSuggestions: [],
    communityDecks: [],
    seededDeckInstalls: {},
    missionEnrollments: [],
    communitySignups: [],
    civicReports: [],
    integrations: [],
    circleWallets: [],
    walletChallenges: [],
    circleTransfers: [],
    walletConnections: [],
    walletWaitlist: [],
    ledgerEntries: [],
    talkReplies: [],
    adStudio: null,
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

// The Ads tab's data and rules: ad accounts, boosts, a post's boost state, and the boost request.
import { num, records, text, type AdStudioRoot, type AdVariant } from "./adStudioRecords";
import { isRecord, type JsonRecord } from "../../decode";

export interface AdAccount {
  accountId: string;
  name: string;
  funding: string;
}

export interface Boost {
  variantId: string;
  adId: string;
  adName: string;
  status: string;
  dailyBudget: number;
}

/** `error` is "" when the accounts loaded, null for a failure without a text of its own. */
export type AccountsLoad = { accounts: AdAccount[]; error: string | null };

export function readAccounts(answer: unknown): AdAccount[] {
  if (!isRecord(answer)) return [];
  return records(answer.adAccounts).map((row) => {
    const funding: JsonRecord = isRecord(row.fundingSource) ? row.fundingSource : {};
    return { accountId: text(row, "accountId"), name: text(row, "name"), funding: text(funding, "displayName") };
  });
}

export function readBoosts(answer: unknown): Boost[] {
  if (!isRecord(answer)) return [];
  return records(answer.boosts).map((row) => ({
    variantId: text(row, "variantId"),
    adId: text(row, "adId"),
    adName: text(row, "adName"),
    status: text(row, "status"),
    dailyBudget: num(row, "dailyBudget"),
  }));
}

export interface Interest {
  id: string;
  name: string;
  topic: string;
  lower: number;
  upper: number;
}

export function readInterests(answer: unknown): Interest[] {
  if (!isRecord(answer)) return [];
  return records(answer.interests).map((row) => ({
    id: text(row, "id") || String(num(row, "id")),
    name: text(row, "name"),
    topic: text(row, "topic"),
    lower: num(row, "audienceSizeLowerBound"),
    upper: num(row, "audienceSizeUpperBound"),
  }));
}

export type BoostState = "none" | "active" | "paused";

/** Meta writes statuses in upper case; any boost still running makes the post active. */
export function boostStateOf(boosts: readonly Boost[]): BoostState {
  if (boosts.length === 0) return "none";
  return boosts.some((boost) => boost.status.toLowerCase() === "active") ? "active" : "paused";
}

export interface PublishedPost {
  variantId: string;
  title: string;
  platforms: string[];
  fbPostId: string;
  variant: AdVariant | undefined;
}

export function publishedPosts(root: AdStudioRoot): PublishedPost[] {
  return Object.entries(root.published).map(([variantId, publication]) => {
    const variant = root.variants.find((candidate) => candidate.id === variantId);
    return {
      variantId,
      title: variant?.title || variantId,
      platforms: publication.platforms,
      fbPostId: publication.postIds.find((post) => post.platform === "facebook")?.id ?? "",
      variant,
    };
  });
}

export const boostGoals = ["engagement", "interactions", "awareness_views", "awareness_audience"] as const;
export const boostGenders = ["all", "female", "male"] as const;
export const launchMarkets = ["US", "JM", "TT", "BB", "GY", "AG", "GD", "LC", "VC"] as const;
export const otherMarkets = ["GB", "CA", "AU", "IE", "NZ", "DE", "FR", "NL", "SE", "DK", "NO", "CH", "SG", "JP", "IN"] as const;
export const youngestAge = 13;
export const oldestAge = 65;
const adNameChars = 60;

export interface BoostChoice {
  budget: number;
  goal: (typeof boostGoals)[number];
  gender: (typeof boostGenders)[number];
  countries: string[];
  minAge: number;
  maxAge: number;
  interests: string[];
  active: boolean;
}

export const defaultBoost = (): BoostChoice => ({
  budget: 5,
  goal: "engagement",
  gender: "all",
  countries: [...launchMarkets],
  minAge: 18,
  maxAge: oldestAge,
  interests: [],
  active: false,
});

export function boostBody(post: PublishedPost, accountId: string, choice: BoostChoice): Record<string, unknown> {
  return {
    variantId: post.variantId,
    fbPostId: post.fbPostId,
    accountId,
    adName: post.title.slice(0, adNameChars),
    budget: choice.budget,
    goal: choice.goal,
    countries: choice.countries,
    gender: choice.gender,
    minAge: choice.minAge,
    maxAge: choice.maxAge,
    interests: choice.interests,
    status: choice.active ? "active" : "paused",
  };
}

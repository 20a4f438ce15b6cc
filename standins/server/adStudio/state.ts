// What the stand-in keeps for the ad studio between requests.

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

export interface AdStudioStore {
  /** The ad studio's library, seeded on its first use (the seed's dates follow the clock). */
  adStudio: AdStudioState | null;
}

export function emptyAdStudioStore(): AdStudioStore {
  return {
    adStudio: null,
  };
}

// What the networks report for the studio's posts: organic figures that grow with a post's age
// (a private TikTok post reaches nobody), paid figures from its boosts, and the rankings built on them.
import { fnv1a } from "../hash";
import type { AdBoostRecord, AdPlatform, AdPostRecord, AdStudioState } from "./state";

const kHour = 3_600_000;
const kDay = 24 * kHour;

export interface PlatformFigures {
  platform: AdPlatform;
  views: number;
  reach: number;
  likes: number;
  comments: number;
}

export interface PaidFigures {
  ads: number;
  spend: number;
  impressions: number;
  clicks: number;
}

export function postFigures(post: AdPostRecord, now: number): PlatformFigures {
  const seed = fnv1a(`${post.platform}:${post.id}`);
  const ageHours = Math.max(0, (now - Date.parse(post.postedAt)) / kHour);
  const grown = 1 - Math.exp(-ageHours / 36);
  if (post.platform === "tiktok") return { platform: post.platform, views: seed % 4, reach: 0, likes: 0, comments: 0 };
  const potential = (post.platform === "instagram" ? 900 : 2_400) + (seed % 9_000);
  const views = Math.round(potential * grown);
  const reach = Math.round(views * (0.6 + (seed % 30) / 100));
  const likes = Math.round(views * (0.02 + (seed % 40) / 1_000));
  return { platform: post.platform, views, reach, likes, comments: Math.round(likes * 0.09) };
}

function boostSpend(boost: AdBoostRecord, now: number): number {
  if (boost.status !== "ACTIVE") return 0;
  const days = Math.max(0, (now - Date.parse(boost.createdAt)) / kDay);
  return Math.round(boost.dailyBudget * Math.min(days, 30) * 100) / 100;
}

export function paidFigures(boosts: AdBoostRecord[], now: number): PaidFigures {
  const spend = Math.round(boosts.reduce((sum, boost) => sum + boostSpend(boost, now), 0) * 100) / 100;
  const impressions = Math.round(spend * 180);
  return { ads: boosts.length, spend, impressions, clicks: Math.round(impressions * 0.012) };
}

export interface VariantPerformance {
  variantId: string;
  perPlatform: PlatformFigures[];
  paid: PaidFigures;
  views: number;
  reach: number;
  engagementRate: number;
  score: number;
}

export function performanceOf(studio: AdStudioState, now: number): VariantPerformance[] {
  const variantIds = [...new Set(studio.posts.map((post) => post.variantId))];
  return variantIds.map((variantId) => {
    const perPlatform = studio.posts.filter((post) => post.variantId === variantId).map((post) => postFigures(post, now));
    const paid = paidFigures(studio.boosts.filter((boost) => boost.variantId === variantId), now);
    const total = (key: keyof Omit<PlatformFigures, "platform">) => perPlatform.reduce((sum, row) => sum + row[key], 0);
    const reach = total("reach");
    const engagements = total("likes") + total("comments");
    const engagementRate = reach === 0 ? 0 : Math.round((engagements / reach) * 1_000) / 10;
    // Reach counts, but what people did with it counts more; paid clicks weigh like comments.
    const score = Math.round(reach / 10 + engagements * 2 + paid.clicks * 2);
    return { variantId, perPlatform, paid, views: total("views"), reach, engagementRate, score };
  });
}

export interface LeverLift {
  value: string;
  lift: number;
  count: number;
}

// Each lever value's mean score against the mean of every published variant, in whole percent.
export function leverLifts(studio: AdStudioState, now: number): { sampleSize: number; levers: Record<string, LeverLift[]> } {
  const scored = performanceOf(studio, now).flatMap((row) => {
    const variant = studio.variants.find((candidate) => candidate.id === row.variantId);
    return variant === undefined ? [] : [{ levers: variant.levers, score: row.score }];
  });
  const mean = scored.reduce((sum, row) => sum + row.score, 0) / Math.max(scored.length, 1);
  const groups = new Map<string, Map<string, number[]>>();
  for (const row of scored) {
    for (const [lever, value] of Object.entries(row.levers)) {
      const values = groups.get(lever) ?? new Map<string, number[]>();
      values.set(value, [...(values.get(value) ?? []), row.score]);
      groups.set(lever, values);
    }
  }
  const levers: Record<string, LeverLift[]> = {};
  for (const [lever, values] of groups) {
    levers[lever] = [...values].map(([value, scores]) => {
      const groupMean = scores.reduce((sum, score) => sum + score, 0) / scores.length;
      return { value, lift: mean === 0 ? 0 : Math.round((groupMean / mean - 1) * 100), count: scores.length };
    });
    levers[lever].sort((a, b) => b.lift - a.lift);
  }
  return { sampleSize: scored.length, levers };
}

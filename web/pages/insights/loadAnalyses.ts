// The analyses shown at once from the caches and refreshed from the server: insights every visit,
// recommendations and skill gaps at most once a day while a cache holds data. A call that fails counts
// as no answer, except when nothing at all is left to show: then the refresh fails, so the page says it
// could not ask instead of "no insights yet".
import { parseJsonList } from "../shared";
import {
  insightsOf,
  recommendationsOf,
  skillGapsOf,
  type Insight,
  type Recommendation,
  type SkillGap,
} from "./insightRecords";
import { reportDropped, reportFailure } from "../../logging";
import { writeStoredJson } from "../../storage";

export const kInsightsCacheKey = "insights_cache";
export const kRecommendationsCacheKey = "recommendations_cache";
export const kSkillGapsCacheKey = "skill_gaps_cache";
export const kGeneratedAtKey = "insights_generated_at";
const kRefetchAfterMs = 24 * 3600 * 1000;

export interface Analyses {
  insights: Insight[];
  recommendations: Recommendation[];
  skillGaps: SkillGap[];
  generatedAt: number;
}

export interface AnalysesStore {
  getMeta(key: string): Promise<string>;
  setMeta(key: string, value: string): Promise<void>;
}

export interface AnalysesServer {
  insights(): Promise<unknown>;
  recommendations(): Promise<unknown>;
  skillGaps(): Promise<unknown>;
}

const read = (store: AnalysesStore, key: string) => store.getMeta(key).catch(reportDropped("loadAnalyses: getMeta", ""));
const write = (store: AnalysesStore, key: string, value: unknown) =>
  writeStoredJson(store, key, value).catch(reportDropped("loadAnalyses: setMeta"));

export async function cachedAnalyses(store: AnalysesStore): Promise<Analyses> {
  const [insights, recommendations, skillGaps, generatedAt] = await Promise.all([
    read(store, kInsightsCacheKey),
    read(store, kRecommendationsCacheKey),
    read(store, kSkillGapsCacheKey),
    read(store, kGeneratedAtKey),
  ]);
  const stamp = Number(generatedAt);
  return {
    insights: insightsOf(parseJsonList(insights)),
    recommendations: recommendationsOf(parseJsonList(recommendations)),
    skillGaps: skillGapsOf(parseJsonList(skillGaps)),
    generatedAt: generatedAt !== "" && Number.isFinite(stamp) ? stamp : 0,
  };
}

// The read state lives only on this device: a new list from the server keeps what was read here.
function keepRead(fresh: Insight[], known: readonly Insight[]): Insight[] {
  const read = new Set(known.filter((insight) => insight.read).map((insight) => insight.id));
  return fresh.map((insight) => (read.has(insight.id) ? { ...insight, read: true } : insight));
}

function holdsData(analyses: Analyses): boolean {
  return analyses.insights.length + analyses.recommendations.length + analyses.skillGaps.length > 0;
}

export async function refreshAnalyses(
  current: Analyses,
  server: AnalysesServer,
  store: AnalysesStore,
  nowMs: number,
): Promise<Analyses> {
  const isRecent = holdsData(current) && nowMs - current.generatedAt < kRefetchAfterMs;
  let failure: unknown = null;
  const answerOf = (ask: () => Promise<unknown>) =>
    ask().catch((error: unknown) => {
      reportFailure("loadAnalyses: refreshAnalyses", error);
      failure ??= error;
      return null;
    });
  const [insightsAnswer, recommendationsAnswer, skillGapsAnswer] = await Promise.all([
    answerOf(() => server.insights()),
    isRecent ? null : answerOf(() => server.recommendations()),
    isRecent ? null : answerOf(() => server.skillGaps()),
  ]);
  const next = { ...current };
  const insights = insightsOf(insightsAnswer);
  if (insights.length > 0) {
    next.insights = keepRead(insights, current.insights);
    await write(store, kInsightsCacheKey, next.insights);
  }
  const recommendations = recommendationsOf(recommendationsAnswer);
  if (recommendations.length > 0) {
    next.recommendations = recommendations;
    await write(store, kRecommendationsCacheKey, recommendations);
  }
  const skillGaps = skillGapsOf(skillGapsAnswer);
  if (skillGaps.length > 0) {
    next.skillGaps = skillGaps;
    await write(store, kSkillGapsCacheKey, skillGaps);
  }
  if (recommendations.length > 0 || skillGaps.length > 0) {
    next.generatedAt = nowMs;
    await write(store, kGeneratedAtKey, nowMs);
  }
  if (failure !== null && !holdsData(next)) throw failure instanceof Error ? failure : new Error(String(failure));
  return next;
}

export async function markInsightRead(insights: readonly Insight[], id: string, store: AnalysesStore): Promise<Insight[]> {
  const next = insights.map((insight) => (insight.id === id ? { ...insight, read: true } : insight));
  await write(store, kInsightsCacheKey, next);
  return next;
}

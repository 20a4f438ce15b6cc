// The Apple Health summary of this page: fetched once per device, then always served from the cache.
import { writeStoredJson } from "../../storage";
import type { HealthSource } from "../../platform";
import { parseHealthSummary, type HealthSummary } from "./healthSummary";
import { computeMobileSummary, type HealthKit } from "./mobileSummary";
import { reportDropped, reportFailure } from "../../logging";

export const kHealthCacheKey = "health_kit_cache";

/** What the page shows: a summary, no summary yet, or a desktop that says it has no health data at all. */
export type HealthSummaryLoad = HealthSummary | "unavailable" | null;

export interface HealthSummarySources {
  source: HealthSource;
  store: { getMeta(key: string): Promise<string>; setMeta(key: string, value: string): Promise<void> };
  getHealthData: () => Promise<string>;
  health: HealthKit;
  now: () => Date;
}

async function fresh(sources: HealthSummarySources): Promise<HealthSummaryLoad> {
  if (sources.source === "mobile") return computeMobileSummary(sources.health, sources.now());
  if (sources.source !== "desktop") return null;
  const summary = parseHealthSummary(await sources.getHealthData());
  // A desktop without health data says so; asking Quvo to read it there would lead nowhere.
  if (summary?.available === false) return "unavailable";
  // Unavailable or refused data is not a summary: caching it would hide the real one for good.
  return summary?.available === true && summary.authorized !== false ? summary : null;
}

export async function loadHealthSummary(sources: HealthSummarySources): Promise<HealthSummaryLoad> {
  const cached = parseHealthSummary(await sources.store.getMeta(kHealthCacheKey).catch(reportDropped("loadHealthSummary: getMeta", "")));
  if (cached !== null) return cached;
  try {
    const summary = await fresh(sources);
    if (summary !== null && summary !== "unavailable") await writeStoredJson(sources.store, kHealthCacheKey, summary).catch(reportDropped("loadHealthSummary: setMeta"));
    return summary;
  } catch (error) {
    reportFailure("loadHealthSummary: loadHealthSummary", error);
    return null;
  }
}

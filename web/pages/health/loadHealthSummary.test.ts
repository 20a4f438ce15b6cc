// The Apple Health summary: the cache wins for good, only real data is cached, and the phone's computation.
import { describe, expect, it, vi } from "vitest";
import { kHealthCacheKey, loadHealthSummary, type HealthSummarySources } from "./loadHealthSummary";
import { computeMobileSummary, type HealthKit } from "./mobileSummary";
import { metaStore } from "../../test/metaStore";

const full = '{"activeEnergy":{"today":352.0,"unit":"kcal"},"authorized":true,"available":true,"steps":{"today":8042,"weekAvg":7311},"updatedAt":"2026-03-09T07:00:00+00:00"}';


function sources(overrides: Partial<HealthSummarySources>): HealthSummarySources {
  return {
    source: "desktop",
    store: metaStore(),
    getHealthData: vi.fn(() => Promise.resolve(full)),
    health: { requestHealthAuthorization: vi.fn(() => Promise.reject("no plugin")), queryHealthData: vi.fn(() => Promise.reject("no plugin")) },
    now: () => new Date(2026, 2, 9, 12, 0),
    ...overrides,
  };
}

describe("loading the summary", () => {
  it("serves a cached summary without calling the command, whatever its age", async () => {
    const getHealthData = vi.fn(() => Promise.resolve(full));
    const cached = '{"available":true,"steps":{"today":12},"updatedAt":"2025-01-01T00:00:00Z"}';
    const summary = await loadHealthSummary(sources({ store: metaStore({ [kHealthCacheKey]: cached }), getHealthData }));
    expect(summary).toMatchObject({ steps: { today: 12 }, updatedAt: "2025-01-01T00:00:00Z" });
    expect(getHealthData).not.toHaveBeenCalled();
  });

  it("shows and caches the desktop's summary", async () => {
    const kept = metaStore();
    expect(await loadHealthSummary(sources({ store: kept }))).toMatchObject({ steps: { today: 8042, weekAvg: 7311 } });
    expect(JSON.parse(kept.meta.get(kHealthCacheKey)!)).toMatchObject({ activeEnergy: { today: 352 } });
  });

  it("tells a desktop without health data apart from one not asked yet, and caches neither", async () => {
    const kept = metaStore();
    expect(await loadHealthSummary(sources({ store: kept, getHealthData: () => Promise.resolve('{"available":false}') }))).toBe("unavailable");
    expect(kept.setMeta).not.toHaveBeenCalled();
  });

  it.each([
    ["not authorized", '{"available":true,"authorized":false}'],
    ["not JSON", "HealthKit exploded"],
  ])("neither shows nor caches an answer that is %s", async (_, answer) => {
    const kept = metaStore();
    expect(await loadHealthSummary(sources({ store: kept, getHealthData: () => Promise.resolve(answer) }))).toBeNull();
    expect(kept.setMeta).not.toHaveBeenCalled();
  });

  it("asks nothing where no health source exists, and survives a failing command", async () => {
    const getHealthData = vi.fn(() => Promise.reject("gone"));
    expect(await loadHealthSummary(sources({ source: "appleDeviceBrowser", getHealthData }))).toBeNull();
    expect(getHealthData).not.toHaveBeenCalled();
    expect(await loadHealthSummary(sources({ getHealthData }))).toBeNull();
  });
});

describe("the phone's own summary", () => {
  const now = new Date(2026, 2, 9, 12, 0);
  const at = (hour: number, day = 9) => new Date(2026, 2, day, hour).toISOString();

  function plugin(samples: Record<string, unknown[] | "fails">, granted: unknown = true): HealthKit {
    return {
      requestHealthAuthorization: () => Promise.resolve(granted as boolean),
      queryHealthData: ({ dataType }) => {
        const answer = samples[dataType] ?? [];
        return answer === "fails" ? Promise.reject("query failed") : Promise.resolve(answer);
      },
    };
  }

  it("sums today's steps apart from the week's and rounds as the tiles show them", async () => {
    const summary = await computeMobileSummary(
      plugin({
        steps: [
          { start: at(9, 5), end: at(10, 5), value: 7000, unit: "count" },
          { start: at(8), end: at(9), value: 1200.4, unit: "count" },
          { start: at(11), end: at(12), value: 800.4, unit: "count" },
        ],
        active_energy: [{ start: at(8), end: at(9), value: 120.6, unit: "kcal" }],
        heart_rate: [
          { start: at(7), end: at(7), value: 61, unit: "bpm" },
          { start: at(11), end: at(11), value: 72.6, unit: "bpm" },
        ],
        weight: [{ start: at(7), end: at(7), value: 70.26, unit: "kg" }],
        sleep: "fails",
      }),
      now,
    );
    expect(summary).toEqual({
      steps: { today: 2001, weekAvg: 1286 },
      activeEnergy: { today: 121, unit: "kcal" },
      heartRate: { latest: 73, unit: "bpm" },
      weight: { value: 70.3, unit: "kg" },
      updatedAt: now.toISOString(),
    });
  });

  it.each([false, "yes", null])("has no summary when authorization answers %s", async (granted) => {
    expect(await computeMobileSummary(plugin({}, granted), now)).toBeNull();
  });
});

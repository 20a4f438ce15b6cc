// The insights page's rules: caches and the 24-hour rule, read state kept, skill progress, event labels, counts.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { describe, expect, it, vi } from "vitest";
import { locales } from "../../i18n";
import { tables } from "../../i18n/tables";
import { createTranslator } from "../../i18n/translator";
import { titleCaseName } from "../shared";
import { appEventTypes, eventIcon, eventLabel, knownEventTypes } from "./eventTypes";
import { documentsThisMonth, groupByDay } from "./insightSummaries";
import {
  cachedAnalyses,
  kGeneratedAtKey,
  kInsightsCacheKey,
  kRecommendationsCacheKey,
  markInsightRead,
  refreshAnalyses,
  type AnalysesServer,
} from "./loadAnalyses";
import { skillPercent } from "./skillProgress";
import { metaStore } from "../../test/metaStore";

const now = Date.UTC(2026, 2, 9, 12, 0);
const hour = 3600 * 1000;
const insight = (id: string, read = false) => ({
  id,
  category: "health",
  priority: "high",
  read,
  generatedAt: "2026-03-09T10:00:00.000Z",
  title: `Insight ${id}`,
  body: "Body",
});
const recommendation = { id: "rec-1", type: "skill", confidence: 80, title: "Practise", description: "Daily" };


function server(answers: Partial<Record<keyof AnalysesServer, unknown>> = {}) {
  return {
    insights: vi.fn(() => Promise.resolve("insights" in answers ? answers.insights : [insight("ins-9")])),
    recommendations: vi.fn(() => Promise.resolve("recommendations" in answers ? answers.recommendations : [recommendation])),
    skillGaps: vi.fn(() => Promise.resolve("skillGaps" in answers ? answers.skillGaps : [])),
  };
}

describe("refreshing the analyses", () => {
  it.each([
    ["25 hours ago", now - 25 * hour, true],
    ["an hour ago", now - hour, false],
  ])("a cache fetched %s refetches recommendations and skill gaps: %s", async (_, fetchedAt, refetches) => {
    const kept = metaStore({
      [kInsightsCacheKey]: JSON.stringify([insight("ins-1")]),
      [kGeneratedAtKey]: String(fetchedAt),
    });
    const answers = server();
    await refreshAnalyses(await cachedAnalyses(kept), answers, kept, now);
    expect(answers.insights).toHaveBeenCalledTimes(1);
    expect(answers.recommendations).toHaveBeenCalledTimes(refetches ? 1 : 0);
    expect(answers.skillGaps).toHaveBeenCalledTimes(refetches ? 1 : 0);
    expect(kept.meta.get(kGeneratedAtKey)).toBe(String(refetches ? now : fetchedAt));
  });

  it("fetches everything when the caches are empty, however recent the stamp", async () => {
    const kept = metaStore({ [kGeneratedAtKey]: String(now - hour) });
    const answers = server();
    const fresh = await refreshAnalyses(await cachedAnalyses(kept), answers, kept, now);
    expect(answers.recommendations).toHaveBeenCalled();
    expect(fresh.recommendations).toEqual([recommendation]);
    expect(JSON.parse(kept.meta.get(kRecommendationsCacheKey)!)).toEqual([recommendation]);
  });

  it.each([
    ["an empty list", []],
    ["a failed call", null],
  ])("%s from /api/insights keeps the cached insights", async (_, answer) => {
    const kept = metaStore({ [kInsightsCacheKey]: JSON.stringify([insight("ins-1")]) });
    const fresh = await refreshAnalyses(await cachedAnalyses(kept), server({ insights: answer }), kept, now);
    expect(fresh.insights.map((i) => i.id)).toEqual(["ins-1"]);
    expect(kept.setMeta).not.toHaveBeenCalledWith(kInsightsCacheKey, expect.anything());
  });

  it.each([
    ["every call refused, nothing cached", {}, { insights: false, recommendations: false, skillGaps: false }, "refused"],
    ["every call refused, an insight cached", { [kInsightsCacheKey]: JSON.stringify([insight("ins-1")]) }, { insights: false, recommendations: false, skillGaps: false }, ["ins-1"]],
    ["only the insights answered, nothing cached", {}, { insights: true, recommendations: false, skillGaps: false }, ["ins-9"]],
  ])("with %s the refresh gives %j", async (_, cache, answered, expected) => {
    const kept = metaStore(cache);
    const calls = server();
    const refused = (name: keyof AnalysesServer) =>
      answered[name] ? calls[name] : vi.fn(() => Promise.reject(new Error("refused")));
    const answers = { insights: refused("insights"), recommendations: refused("recommendations"), skillGaps: refused("skillGaps") };
    const refresh = refreshAnalyses(await cachedAnalyses(kept), answers, kept, now);
    if (typeof expected === "string") await expect(refresh).rejects.toThrow(expected);
    else expect((await refresh).insights.map((i) => i.id)).toEqual(expected);
  });

  it("keeps an insight read on this device read when the server's list replaces the cache", async () => {
    const kept = metaStore({ [kInsightsCacheKey]: JSON.stringify([insight("ins-1", true), insight("ins-2")]) });
    const fresh = await refreshAnalyses(
      await cachedAnalyses(kept),
      server({ insights: [insight("ins-1"), insight("ins-2"), insight("ins-3")] }),
      kept,
      now,
    );
    expect(fresh.insights.map((i) => [i.id, i.read])).toEqual([
      ["ins-1", true],
      ["ins-2", false],
      ["ins-3", false],
    ]);
    expect(JSON.parse(kept.meta.get(kInsightsCacheKey)!)[0]).toMatchObject({ id: "ins-1", read: true });
  });

  it("marks a chosen card read and rewrites the cache", async () => {
    const kept = metaStore();
    const next = await markInsightRead([insight("ins-1"), insight("ins-2")], "ins-2", kept);
    expect(next.map((i) => i.read)).toEqual([false, true]);
    expect(JSON.parse(kept.meta.get(kInsightsCacheKey)!).map((i: { read: boolean }) => i.read)).toEqual([false, true]);
  });

  it("reads damaged caches as empty", async () => {
    const cached = await cachedAnalyses(metaStore({ [kInsightsCacheKey]: "{not json", [kGeneratedAtKey]: "soon" }));
    expect(cached).toEqual({ insights: [], recommendations: [], skillGaps: [], generatedAt: 0 });
  });
});

describe("skill progress", () => {
  it.each([
    ["none", "expert", 0],
    ["advanced", "expert", 75],
    ["beginner", "advanced", 33],
    [undefined, undefined, 0],
    [2, undefined, 50],
    ["expert", "advanced", 100],
    ["none", "none", 100],
    ["beginner", "none", 100],
    [-1, 0, 0],
    [1, -2, 100],
  ])("from %s to %s is %s %%", (current, target, percent) => {
    expect(skillPercent(current, target)).toBe(percent);
  });
});

describe("activity", () => {
  const t = createTranslator("en", tables.en.insights as never);

  it("labels every known event from the table and an unknown one in title case with ✦", () => {
    for (const type of knownEventTypes) expect(eventLabel(t, type)).not.toMatch(/^events\./);
    expect(knownEventTypes).toHaveLength(23);
    expect(eventLabel(t, "tool_used")).toBe("Used an AI tool");
    expect([eventIcon("page_view"), eventLabel(t, "page_view")]).toEqual(["✦", "Opened a page"]);
    expect([eventIcon("badge_earned"), eventLabel(t, "badge_earned")]).toEqual(["✦", "Badge Earned"]);
  });

  // Every name the app hands `track`, read from its source, so that a new usage event cannot reach the
  // activity list in English only.
  it("names every usage event the app records, in every language", () => {
    const web = path.resolve(__dirname, "../..");
    const sources = readdirSync(web, { recursive: true, encoding: "utf8" }).filter(
      (file) => /\.tsx?$/.test(file) && !/\.test\.tsx?$/.test(file),
    );
    const recorded = new Set(
      sources.flatMap((file) => [...readFileSync(path.join(web, file), "utf8").matchAll(/\btrack(?:\?\.)?\("([a-z_]+)"/g)].map((match) => match[1]!)),
    );
    expect([...recorded]).toEqual(expect.arrayContaining(["page_view", "chat_started", "message_sent", "user_signed_in"]));
    for (const locale of locales) {
      const translate = createTranslator(locale, tables[locale].insights as never);
      for (const type of recorded) {
        expect([...knownEventTypes, ...appEventTypes]).toContain(type);
        const label = eventLabel(translate, type);
        expect(label, `${type} in ${locale}`).not.toMatch(/^events\./);
        expect(label, `${type} in ${locale}`).not.toBe(titleCaseName(type));
      }
    }
  });

  it("groups events by local day: today, yesterday, then dates", () => {
    const today = new Date(2026, 2, 9, 15, 0);
    const at = (day: number, hourOfDay: number) => new Date(2026, 2, day, hourOfDay).toISOString();
    const groups = groupByDay(
      [
        { id: "1", event_type: "chat_started", created_at: at(9, 14) },
        { id: "2", event_type: "tool_used", created_at: at(9, 0) },
        { id: "3", event_type: "tool_used", created_at: at(8, 23) },
        { id: "4", event_type: "tool_used", created_at: at(2, 9) },
        { id: "5", event_type: "tool_used", created_at: "not a date" },
      ],
      today,
    );
    expect(groups.map((g) => [g.day.kind, g.events.map((e) => e.id)])).toEqual([
      ["today", ["1", "2"]],
      ["yesterday", ["3"]],
      ["date", ["4"]],
    ]);
  });

  it("counts the documents made since the local first of the month", () => {
    const today = new Date(2026, 2, 9, 15, 0);
    const stamps = [new Date(2026, 2, 1, 0, 0), new Date(2026, 1, 28, 23, 59), new Date(2026, 2, 8)].map((d) => d.getTime());
    expect(documentsThisMonth(stamps, today)).toBe(2);
  });
});

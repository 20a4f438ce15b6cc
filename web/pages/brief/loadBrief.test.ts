// Where the brief comes from: the day's cache, the desktop commands under their time limits, the server.
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Brief } from "./brief";
import type { BriefCommands } from "./desktopAnswers";
import { generateBrief, kBriefCacheDateKey, kBriefCacheKey, loadBrief, type BriefSources } from "./loadBrief";
import { metaStore } from "../../test/metaStore";
import { reportDroppedFailuresTo } from "../../logging";

const now = new Date(Date.UTC(2026, 2, 9, 7, 0));
const serverBrief: Brief = { date: "2026-03-09", greeting: "Hello", summary: "From the server", highlights: [] };


const quietDesktop: BriefCommands = {
  calendarEvents: () => Promise.resolve('[{"end":"10:00 AM","start":"9:00 AM","title":"Review"}]'),
  reminders: () => Promise.resolve('[{"due":"Mar 9","list":"Work","title":"Send notes"}]'),
  unreadMail: () => Promise.resolve("[]"),
  battery: () => Promise.resolve('{"charging":false,"percent":80,"time_remaining":""}'),
};

function sources(overrides: Partial<BriefSources> = {}): BriefSources {
  return {
    isDesktop: true,
    store: metaStore(),
    commands: quietDesktop,
    server: { today: vi.fn(() => Promise.resolve(serverBrief)), generate: vi.fn(() => Promise.resolve(serverBrief)) },
    now: () => now,
    ...overrides,
  };
}

afterEach(() => vi.useRealTimers());

describe("loading the brief on the desktop", () => {
  it("assembles from the commands and caches the brief under today's UTC date", async () => {
    const store = metaStore();
    const brief = await loadBrief(sources({ store }));
    expect(brief?.summary).toBe("You have 1 calendar event, 1 reminder today.");
    await vi.waitFor(() => expect(store.meta.get(kBriefCacheDateKey)).toBe("2026-03-09"));
    expect(JSON.parse(store.meta.get(kBriefCacheKey)!)).toEqual(brief);
  });

  it.each([
    ["today's cache is shown without a command call", "2026-03-09", "Cached"],
    ["yesterday's cache is not shown", "2026-03-08", "You have 1 calendar event, 1 reminder today."],
  ])("%s", async (_, cachedDate, summary) => {
    const calendarEvents = vi.fn(quietDesktop.calendarEvents);
    const store = metaStore({
      [kBriefCacheKey]: JSON.stringify({ ...serverBrief, summary: "Cached" }),
      [kBriefCacheDateKey]: cachedDate,
    });
    const brief = await loadBrief(sources({ store, commands: { ...quietDesktop, calendarEvents } }));
    expect(brief?.summary).toBe(summary);
    expect(calendarEvents).toHaveBeenCalledTimes(summary === "Cached" ? 0 : 1);
  });

  it("gives the brief at 4 s when the calendar never answers, and the battery waits 2 s at most", async () => {
    vi.useFakeTimers();
    const never = () => new Promise<string>(() => undefined);
    let settled = false;
    const loading = loadBrief(sources({ commands: { ...quietDesktop, calendarEvents: never, battery: never } })).then(
      (brief) => {
        settled = true;
        return brief;
      },
    );
    await vi.advanceTimersByTimeAsync(3999);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect((await loading)?.summary).toBe("You have 1 reminder today.");
    expect((await loading)?.weatherLine).toBeUndefined();
  });

  it("treats a failing command as its empty answer and a non-JSON calendar as no brief", async () => {
    const failing = () => Promise.reject("EventKit thread error");
    const withFailure = await loadBrief(sources({ commands: { ...quietDesktop, reminders: failing } }));
    expect(withFailure?.summary).toBe("You have 1 calendar event today.");
    const broken = await loadBrief(sources({ commands: { ...quietDesktop, calendarEvents: () => Promise.resolve("<html>") } }));
    expect(broken).toBeNull();
  });

  it("still shows the brief when the cache cannot be written", async () => {
    const store = { getMeta: () => Promise.resolve(""), setMeta: () => Promise.reject(new Error("disk full")) };
    expect((await loadBrief(sources({ store })))?.summary).toContain("calendar event");
  });
});

describe("loading the brief elsewhere", () => {
  it.each([
    ["the server's brief, kept", () => Promise.resolve(serverBrief), "From the server"],
    ["none on a 404", () => Promise.resolve(null), null],
    ["none on a failure", () => Promise.reject(new Error("500")), null],
  ])("%s", async (_, today, summary) => {
    const store = metaStore();
    const brief = await loadBrief(sources({ isDesktop: false, store, server: { today, generate: vi.fn() } }));
    expect(brief?.summary ?? null).toBe(summary);
    await Promise.resolve();
    expect(store.meta.has(kBriefCacheKey)).toBe(summary !== null);
  });

  it("ignores a cache that cannot be read", async () => {
    const store = { getMeta: () => Promise.reject(new Error("locked")), setMeta: () => Promise.resolve() };
    expect((await loadBrief(sources({ isDesktop: false, store })))?.summary).toBe("From the server");
  });
});

describe("generating a brief", () => {
  it("on the desktop blanks the cache and assembles again", async () => {
    const store = metaStore({ [kBriefCacheKey]: JSON.stringify(serverBrief), [kBriefCacheDateKey]: "2026-03-09" });
    const brief = await generateBrief(sources({ store }));
    expect(store.setMeta).toHaveBeenCalledWith(kBriefCacheKey, "");
    expect(brief?.summary).toBe("You have 1 calendar event, 1 reminder today.");
  });

  it("elsewhere asks the server, and loads again when it answers no brief", async () => {
    const today = vi.fn(() => Promise.resolve({ ...serverBrief, summary: "Loaded again" }));
    const made = await generateBrief(sources({ isDesktop: false, server: { today, generate: () => Promise.resolve(serverBrief) } }));
    expect(made?.summary).toBe("From the server");
    const reloaded = await generateBrief(
      sources({ isDesktop: false, server: { today, generate: () => Promise.reject(new Error("502")) } }),
    );
    expect(reloaded?.summary).toBe("Loaded again");
  });
});

describe("a failure the brief goes on without", () => {
  it.each([
    ["a calendar that answers no JSON", sources({ commands: { ...quietDesktop, calendarEvents: () => Promise.resolve("<html>") } }), "loadBrief: assembled", null],
    ["a failing reminders command", sources({ commands: { ...quietDesktop, reminders: () => Promise.reject("EventKit thread error") } }), "desktopAnswers: withinLimit", "You have 1 calendar event today."],
    ["a server that fails", sources({ isDesktop: false, server: { today: () => Promise.reject(new Error("500")), generate: vi.fn() } }), "loadBrief: fetched", null],
    ["a cache that cannot be read", sources({ isDesktop: false, store: { getMeta: () => Promise.reject(new Error("locked")), setMeta: () => Promise.resolve() } }), "loadBrief: cachedBrief", "From the server"],
  ])("is reported when %s leads to what the page shows", async (_, from, reported, summary) => {
    const reports: string[] = [];
    const previous = reportDroppedFailuresTo((what) => reports.push(what));
    try {
      expect((await loadBrief(from))?.summary ?? null).toBe(summary);
      expect(reports).toEqual([reported]);
    } finally {
      reportDroppedFailuresTo(previous);
    }
  });
});

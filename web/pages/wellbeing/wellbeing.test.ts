// The journal's reading, statistics and prompt, in a zone with a daylight-saving change.
import { describe, expect, it } from "vitest";
import { composeEntry, parseMoodEntries, splitTags, type MoodEntry } from "./moodEntries";
import { dayStreak, moodStats, promptIndex, waveMoods } from "./moodStats";

// Node re-reads the zone when TZ changes; New York leaves summer time on 2026-11-01.
process.env.TZ = "America/New_York";

const at = (day: string, hour = 12) => new Date(`${day}T${String(hour).padStart(2, "0")}:00:00`).getTime();
const entry = (day: string, mood: number, hour = 12): MoodEntry => ({ ts: at(day, hour), mood });

describe("reading the journal", () => {
  it("keeps sound entries, clamps and rounds moods, drops blanks and sorts newest first", () => {
    const stored = JSON.stringify([
      { ts: 1, mood: 7 },
      { ts: 3, mood: "4" },
      { ts: "2", mood: 4 },
      { ts: 2, mood: 0.2, note: "  ", tags: [" ", "work ", 5] },
      { ts: 4, mood: 2.6, note: " slept well " },
      null,
    ]);
    expect(parseMoodEntries(stored)).toEqual([
      { ts: 4, mood: 3, note: "slept well" },
      { ts: 2, mood: 1, tags: ["work"] },
      { ts: 1, mood: 5 },
    ]);
  });

  it.each(["", "{", '{"ts":1}', "42"])("reads %j as an empty journal", (text) => {
    expect(parseMoodEntries(text)).toEqual([]);
  });

  it("splits tags at commas and leaves out what is blank", () => {
    expect(splitTags(" work, ,sleep ,, family")).toEqual(["work", "sleep", "family"]);
    expect(composeEntry(5, 4, "  ", " , ")).toEqual({ ts: 5, mood: 4 });
  });
});

describe("the day streak", () => {
  const now = new Date(at("2026-03-10", 9));
  it.each([
    ["today, yesterday and three days ago", ["2026-03-10", "2026-03-09", "2026-03-07"], 2],
    ["yesterday and the day before", ["2026-03-09", "2026-03-08"], 2],
    ["only two days ago", ["2026-03-08"], 0],
    ["nothing", [], 0],
  ])("%s gives %#", (_name, days, streak) => {
    expect(dayStreak(days.map((day) => entry(day, 3)), now)).toBe(streak);
  });

  it("counts calendar days across the 25-hour day when summer time ends", () => {
    // Late on one day and early on the next are more than 24 hours apart, yet consecutive days.
    const entries = [entry("2026-11-02", 3, 0), entry("2026-11-01", 3, 0), entry("2026-10-31", 3, 23)];
    expect(dayStreak(entries, new Date(at("2026-11-02", 1)))).toBe(3);
  });
});

describe("the statistics", () => {
  const now = new Date(at("2026-03-10", 18));

  it("averages all moods and picks the best and hardest of the last 14 days, the more recent on a tie", () => {
    const entries = [
      entry("2026-03-10", 4),
      entry("2026-03-09", 2),
      entry("2026-03-08", 4),
      entry("2026-03-07", 2),
      entry("2026-03-07", 2),
      // Beyond the 14 days: counted in the average only.
      entry("2026-02-20", 5),
    ];
    const stats = moodStats(entries, now);
    expect(stats.average).toBeCloseTo(19 / 6);
    expect(stats.count).toBe(6);
    expect(stats.best).toEqual({ day: expect.any(Number), mean: 4 });
    expect(stats.hardest).toEqual({ day: expect.any(Number), mean: 2 });
    expect(stats.best!.day - stats.hardest!.day).toBe(1); // the 10th beats the 8th, the 9th beats the 7th
  });

  it("shows no hardest day when the only day is also the best, and nothing without entries", () => {
    const one = moodStats([entry("2026-03-10", 2), entry("2026-03-10", 5)], now);
    expect(one.best?.mean).toBe(3.5);
    expect(one.hardest).toBeNull();
    expect(moodStats([], now)).toEqual({ average: null, streak: 0, count: 0, best: null, hardest: null });
  });

  it("waves the newest 30 moods, oldest first", () => {
    const entries = Array.from({ length: 35 }, (_, i) => ({ ts: 100 - i, mood: (i % 5) + 1 }));
    const moods = waveMoods(entries);
    expect(moods).toHaveLength(30);
    expect(moods.at(-1)).toBe(entries[0]!.mood);
    expect(moods[0]).toBe(entries[29]!.mood);
  });
});

describe("the reflection prompt", () => {
  it("changes at local midnight and moves on with each press", () => {
    const evening = promptIndex(new Date(at("2026-03-10", 23)), 0, 15);
    expect(promptIndex(new Date(at("2026-03-10", 0)), 0, 15)).toBe(evening);
    expect(promptIndex(new Date(at("2026-03-11", 0)), 0, 15)).toBe((evening + 1) % 15);
    expect(promptIndex(new Date(at("2026-03-10", 23)), 16, 15)).toBe((evening + 1) % 15);
  });
});

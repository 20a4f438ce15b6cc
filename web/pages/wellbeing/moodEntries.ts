// The journal's entries as kept in the local store: read leniently, always newest first.
import { parseJsonList } from "../shared";
import { isRecord } from "../../decode";

export const kJournalKey = "wellbeing_entries";

export interface MoodEntry {
  ts: number;
  mood: number;
  note?: string;
  tags?: string[];
}

export const kMoodLevels = [1, 2, 3, 4, 5] as const;
export const kDefaultMood = 3;

export function clampMood(mood: number): number {
  return Math.min(5, Math.max(1, Math.round(mood)));
}

function entryOf(value: unknown): MoodEntry | null {
  if (!isRecord(value)) return null;
  const { ts, mood } = value;
  if (typeof ts !== "number" || !Number.isFinite(ts) || typeof mood !== "number" || !Number.isFinite(mood)) return null;
  const entry: MoodEntry = { ts, mood: clampMood(mood) };
  const note = typeof value.note === "string" ? value.note.trim() : "";
  if (note !== "") entry.note = note;
  const tags = Array.isArray(value.tags)
    ? value.tags.filter((tag): tag is string => typeof tag === "string").map((tag) => tag.trim()).filter((tag) => tag !== "")
    : [];
  if (tags.length > 0) entry.tags = tags;
  return entry;
}

export function newestFirst(entries: readonly MoodEntry[]): MoodEntry[] {
  return [...entries].sort((a, b) => b.ts - a.ts);
}

export function parseMoodEntries(text: string): MoodEntry[] {
  return newestFirst(parseJsonList(text).flatMap((value) => entryOf(value) ?? []));
}

/** "work, , sleep " → ["work", "sleep"]. */
export function splitTags(text: string): string[] {
  return text
    .split(",")
    .map((tag) => tag.trim())
    .filter((tag) => tag !== "");
}

export function composeEntry(ts: number, mood: number, note: string, tagsText: string): MoodEntry {
  return entryOf({ ts, mood, note, tags: splitTags(tagsText) }) ?? { ts, mood: kDefaultMood };
}

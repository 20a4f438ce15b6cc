// The journal's statistics: average, day streak and the best and hardest of the recent days.
import { localDayNumber } from "./calendarDays";
import type { MoodEntry } from "./moodEntries";

export interface RecentDay {
  /** Local day number (see calendarDays). */
  day: number;
  mean: number;
}

export interface MoodStats {
  average: number | null;
  streak: number;
  count: number;
  best: RecentDay | null;
  /** Null also when it would be the same day as the best. */
  hardest: RecentDay | null;
}

const kRecentDays = 14;

export function dayStreak(entries: readonly MoodEntry[], now: Date): number {
  const days = new Set(entries.map((entry) => localDayNumber(entry.ts)));
  const today = localDayNumber(now);
  let day = days.has(today) ? today : days.has(today - 1) ? today - 1 : null;
  if (day === null) return 0;
  let streak = 0;
  while (days.has(day)) {
    streak += 1;
    day -= 1;
  }
  return streak;
}

function recentMeans(entries: readonly MoodEntry[], now: Date): RecentDay[] {
  const today = localDayNumber(now);
  const sums = new Map<number, { total: number; count: number }>();
  for (const entry of entries) {
    const day = localDayNumber(entry.ts);
    if (day > today || day <= today - kRecentDays) continue;
    const sum = sums.get(day) ?? { total: 0, count: 0 };
    sum.total += entry.mood;
    sum.count += 1;
    sums.set(day, sum);
  }
  // Most recent first, so that the first day found with a mean wins a tie.
  return [...sums.entries()].map(([day, sum]) => ({ day, mean: sum.total / sum.count })).sort((a, b) => b.day - a.day);
}

export function moodStats(entries: readonly MoodEntry[], now: Date): MoodStats {
  const count = entries.length;
  const average = count === 0 ? null : entries.reduce((total, entry) => total + entry.mood, 0) / count;
  const days = recentMeans(entries, now);
  let best: RecentDay | null = null;
  let hardest: RecentDay | null = null;
  for (const day of days) {
    if (best === null || day.mean > best.mean) best = day;
    if (hardest === null || day.mean < hardest.mean) hardest = day;
  }
  if (best !== null && hardest !== null && best.day === hardest.day) hardest = null;
  return { average, streak: dayStreak(entries, now), count, best, hardest };
}

/** The prompt of the day: the day number plus the presses of "↻", modulo the number of prompts. */
export function promptIndex(now: Date, offset: number, promptCount: number): number {
  const index = (localDayNumber(now) + offset) % promptCount;
  return index < 0 ? index + promptCount : index;
}

/** The moods of the newest 30 entries, oldest first, for the wave. */
export function waveMoods(entries: readonly MoodEntry[]): number[] {
  return entries
    .slice(0, 30)
    .map((entry) => entry.mood)
    .reverse();
}

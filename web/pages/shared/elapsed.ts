// How long ago something happened, in the largest whole unit that fits (rounded down).
import { readDate } from "../../i18n";

export type ElapsedUnit = "seconds" | "minutes" | "hours" | "days";

export interface Elapsed {
  unit: ElapsedUnit;
  value: number;
}

const kMinuteMs = 60_000;
const kHourMs = 60 * kMinuteMs;
const kDayMs = 24 * kHourMs;

/** A time in the future counts as 0 seconds ago. */
export function elapsedSince(thenMs: number, nowMs: number): Elapsed {
  const ms = Math.max(0, nowMs - thenMs);
  if (ms < kMinuteMs) return { unit: "seconds", value: Math.floor(ms / 1000) };
  if (ms < kHourMs) return { unit: "minutes", value: Math.floor(ms / kMinuteMs) };
  if (ms < kDayMs) return { unit: "hours", value: Math.floor(ms / kHourMs) };
  return { unit: "days", value: Math.floor(ms / kDayMs) };
}

/** How long ago a server's or the store's time was; null when the time cannot be read. */
export function elapsedSinceTime(time: string, nowMs: number): Elapsed | null {
  const then = readDate(time);
  return then === null ? null : elapsedSince(then.getTime(), nowMs);
}

// The small figures every dashboard shows: times ago, session lengths, short ids, trends and bar widths.
import { kUnreadableDate, type Translator } from "../../../i18n";
import { elapsedSinceTime } from "../../shared";

/** "12s ago", "5m ago", "3h ago", "2d ago" (each unit rounded down); `t` is the adminShared translator. */
export function relativeTime(time: string, nowMs: number, t: Translator): string {
  const elapsed = elapsedSinceTime(time, nowMs);
  return elapsed === null ? kUnreadableDate : t(`ago.${elapsed.unit}`, { count: elapsed.value });
}

/** The whole seconds from `from` to `to` as "59s", "12m" or "1h 1m". */
export function spanText(from: string, to: string, t: Translator): string {
  const seconds = Math.max(0, Math.floor((Date.parse(to) - Date.parse(from)) / 1000));
  if (seconds < 60) return t("span.seconds", { seconds });
  if (seconds < 3600) return t("span.minutes", { minutes: Math.floor(seconds / 60) });
  return t("span.hoursMinutes", { hours: Math.floor(seconds / 3600), minutes: Math.floor((seconds % 3600) / 60) });
}

export function shortId(id: string | number): string {
  return String(id).slice(0, 8);
}

export type Trend =
  | { kind: "bothZero" }
  | { kind: "new" }
  | { kind: "up"; percent: number }
  | { kind: "down"; percent: number }
  | { kind: "flat" };

/** Null shows nothing: without both figures there is no trend to tell, and an absent current value is
 * no more "flat" than an absent previous one. */
export function trendMark(current: number | undefined, previous: number | undefined): Trend | null {
  if (current === undefined || previous === undefined) return null;
  if (current === 0 && previous === 0) return { kind: "bothZero" };
  if (previous === 0) return { kind: "new" };
  const change = ((current - previous) / previous) * 100;
  if (change > 0) return { kind: "up", percent: Math.round(change) };
  if (change < 0) return { kind: "down", percent: Math.round(Math.abs(change)) };
  return { kind: "flat" };
}

/** `t` is the adminShared translator. */
export function trendText(trend: Trend, t: Translator): string {
  switch (trend.kind) {
    case "bothZero":
      return "--";
    case "up":
      return t("trend.up", { percent: trend.percent });
    case "down":
      return t("trend.down", { percent: trend.percent });
    default:
      return t(`trend.${trend.kind}`);
  }
}

/** A bar's width in whole percent of the reference, held within 0-100: rows scaled to the first row
 * need not be sorted, so a later row can be larger than the reference. */
export function barPercent(value: number, reference: number): number {
  if (reference <= 0) return 0;
  return Math.min(100, Math.max(0, Math.round((value / reference) * 100)));
}

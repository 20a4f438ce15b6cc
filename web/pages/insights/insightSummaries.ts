// What the page counts: insights by state, category and priority; the activity by day; this month's documents.
import type { ActivityEvent, Insight } from "./insightRecords";

export interface InsightCounts {
  total: number;
  unread: number;
  highPriority: number;
  byCategory: { category: string; count: number }[];
}

export function countInsights(insights: readonly Insight[]): InsightCounts {
  const byCategory = new Map<string, number>();
  for (const insight of insights) byCategory.set(insight.category, (byCategory.get(insight.category) ?? 0) + 1);
  return {
    total: insights.length,
    unread: insights.filter((i) => !i.read).length,
    highPriority: insights.filter((i) => i.priority === "high").length,
    byCategory: [...byCategory].map(([category, count]) => ({ category, count })).sort((a, b) => b.count - a.count),
  };
}

export type DayKey = { kind: "today" } | { kind: "yesterday" } | { kind: "date"; date: Date };

function localDay(date: Date): number {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime();
}

/** Events grouped by local calendar day, in the order they came. */
export function groupByDay(events: readonly ActivityEvent[], now: Date): { day: DayKey; events: ActivityEvent[] }[] {
  const today = localDay(now);
  const yesterday = localDay(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1));
  const groups: { stamp: number; day: DayKey; events: ActivityEvent[] }[] = [];
  for (const event of events) {
    const at = new Date(event.created_at);
    if (Number.isNaN(at.getTime())) continue;
    const stamp = localDay(at);
    let group = groups.find((g) => g.stamp === stamp);
    if (group === undefined) {
      const day: DayKey =
        stamp === today ? { kind: "today" } : stamp === yesterday ? { kind: "yesterday" } : { kind: "date", date: at };
      group = { stamp, day, events: [] };
      groups.push(group);
    }
    group.events.push(event);
  }
  return groups.map(({ day, events: list }) => ({ day, events: list }));
}

/** Documents made since the first day of this month, local time. */
export function documentsThisMonth(createdAts: readonly number[], now: Date): number {
  const firstOfMonth = new Date(now.getFullYear(), now.getMonth(), 1).getTime();
  return createdAts.filter((at) => at >= firstOfMonth).length;
}

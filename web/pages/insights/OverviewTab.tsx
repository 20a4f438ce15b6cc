// The overview: totals, insights by category and the recent activity.
import type { Translator } from "../../i18n";
import { EmptyState } from "../shared";
import { categoryTint } from "./chips";
import { EventLine } from "./EventLine";
import type { ActivityEvent } from "./insightRecords";
import type { InsightCounts } from "./insightSummaries";

export interface OverviewTabProps {
  counts: InsightCounts;
  actions: number;
  events: ActivityEvent[];
  isLoading: boolean;
  t: Translator;
}

export function OverviewTab({ counts, actions, events, isLoading, t }: OverviewTabProps) {
  const tiles = [
    [t("overview.total"), counts.total],
    [t("overview.unread"), counts.unread],
    [t("overview.highPriority"), counts.highPriority],
    [t("overview.actions"), actions],
  ] as const;
  return (
    <div className="flex flex-col gap-6">
      <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
        {tiles.map(([label, value]) => (
          <div key={label} className="rounded-2xl border border-white/10 bg-white/[0.03] p-4">
            <p className="text-xs uppercase tracking-wider text-zinc-500">{label}</p>
            <p className="text-2xl font-light">{value}</p>
          </div>
        ))}
      </div>
      {counts.total === 0 ? (
        isLoading ? (
          <p className="text-sm text-zinc-500">{t("loading")}</p>
        ) : (
          <EmptyState title={t("emptyTitle")} description={t("emptyDescription")} />
        )
      ) : (
        <section className="flex flex-col gap-2">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("overview.byCategory")}</h2>
          {counts.byCategory.map(({ category, count }) => (
            <div key={category} className="flex items-center gap-3 text-sm">
              <span className="w-28 shrink-0 text-zinc-300">{categoryTint[category] ? t(`categories.${category}`) : category}</span>
              <div className="h-1.5 flex-1 overflow-hidden rounded-full bg-white/10">
                <div className="h-full rounded-full bg-white/60" style={{ width: `${(count / counts.total) * 100}%` }} />
              </div>
              <span className="w-6 text-right text-xs text-zinc-500">{count}</span>
            </div>
          ))}
        </section>
      )}
      {events.length > 0 ? (
        <section className="flex flex-col gap-1">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("overview.recentActivity")}</h2>
          <ul className="divide-y divide-white/5">
            {events.slice(0, 10).map((event) => (
              <EventLine key={event.id} event={event} t={t} />
            ))}
          </ul>
        </section>
      ) : null}
    </div>
  );
}

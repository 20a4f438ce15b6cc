// The activity by day: today, yesterday, then dates.
import { formatDate, useLocale, type Translator } from "../../i18n";
import { EmptyState } from "../shared";
import { EventLine } from "./EventLine";
import type { ActivityEvent } from "./insightRecords";
import { groupByDay, type DayKey } from "./insightSummaries";

function dayTitle(day: DayKey, locale: string, t: Translator): string {
  if (day.kind === "today") return t("activity.today");
  if (day.kind === "yesterday") return t("activity.yesterday");
  return formatDate(day.date, "monthDay", locale);
}

export function ActivityTab({ events, t }: { events: ActivityEvent[]; t: Translator }) {
  const locale = useLocale();
  const groups = groupByDay(events, new Date());
  if (groups.length === 0) return <EmptyState title={t("activity.emptyTitle")} description={t("activity.emptyDescription")} />;
  return (
    <div className="flex flex-col gap-5">
      {groups.map((group, index) => (
        <section key={index} className="flex flex-col gap-1">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{dayTitle(group.day, locale, t)}</h2>
          <ul className="divide-y divide-white/5">
            {group.events.map((event) => (
              <EventLine key={event.id} event={event} t={t} />
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}

// The four statistics tiles and the best and hardest recent days.
import { formatDate, formatNumber, useLocale, type Translator } from "../../i18n";
import { dayStart, localDayNumber } from "./calendarDays";
import type { MoodStats, RecentDay } from "./moodStats";

const kNone = "...";

function dayLabel(day: RecentDay, now: Date, locale: string, t: Translator): string {
  const today = localDayNumber(now);
  const name =
    day.day === today
      ? t("today")
      : day.day === today - 1
        ? t("yesterday")
        : formatDate(dayStart(day.day), "monthDay", locale);
  return `${name} · ${formatNumber(day.mean, locale, 1)}`;
}

function Tile({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex flex-col gap-1 rounded-2xl border border-white/10 bg-zinc-950/60 p-4">
      <span className="text-xs text-zinc-500">{label}</span>
      <span className="text-lg text-white">{value}</span>
    </div>
  );
}

export function MoodStatsRow({ stats, now, t }: { stats: MoodStats; now: Date; t: Translator }) {
  const locale = useLocale();
  return (
    <section className="grid grid-cols-2 gap-3 sm:grid-cols-5">
      <Tile label={t("averageMood")} value={stats.average === null ? kNone : formatNumber(stats.average, locale, 1)} />
      <Tile label={t("dayStreak")} value={stats.streak === 0 ? kNone : t("streakDays", { n: stats.streak })} />
      <Tile label={t("entries")} value={String(stats.count)} />
      <Tile label={t("bestDay")} value={stats.best === null ? kNone : dayLabel(stats.best, now, locale, t)} />
      <Tile label={t("hardestDay")} value={stats.hardest === null ? kNone : dayLabel(stats.hardest, now, locale, t)} />
    </section>
  );
}

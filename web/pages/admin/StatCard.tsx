// A figure with its label: the value in the locale's number format, an optional sub-line, colouring
// and, in the trend variant, the change against the prior period.
import { formatNumber, useLocale, useTranslator } from "../../i18n";
import { trendMark, trendText } from "./records";

export type StatTone = "plain" | "accent" | "dim";

export interface StatCardProps {
  label: string;
  /** A number is shown in the locale's format; text (an average, "n/a") as it stands. */
  value: number | string | undefined;
  sub?: string;
  tone?: StatTone;
  /** The trend variant: the current and prior figures the mark compares. */
  trend?: { current: number | undefined; previous: number | undefined };
}

const toneClass: Record<StatTone, string> = { plain: "text-white", accent: "text-emerald-400", dim: "text-zinc-500" };

function trendClass(kind: string): string {
  if (kind === "up" || kind === "new") return "text-emerald-400";
  if (kind === "down") return "text-rose-400";
  return "text-zinc-500";
}

export function StatCard({ label, value, sub, tone = "plain", trend }: StatCardProps) {
  const locale = useLocale();
  const t = useTranslator("adminShared");
  const shown = typeof value === "number" ? formatNumber(value, locale) : (value ?? "-");
  const mark = trend ? trendMark(trend.current, trend.previous) : null;
  return (
    <div className="flex flex-col gap-1 rounded-xl border border-white/10 bg-white/[0.03] p-4">
      <span className="text-xs uppercase tracking-wider text-zinc-500">{label}</span>
      <span className="flex items-baseline gap-2">
        <span className={`text-2xl font-light tabular-nums ${toneClass[tone]}`}>{shown}</span>
        {mark ? <span className={`text-xs ${trendClass(mark.kind)}`}>{trendText(mark, t)}</span> : null}
      </span>
      {sub ? <span className="text-xs text-zinc-500">{sub}</span> : null}
    </div>
  );
}

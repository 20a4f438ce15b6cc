// A labelled bar scaled to a reference value, with the value and, in the percentage variant, its share.
import { formatNumber, useLocale } from "../../i18n";
import { barPercent } from "./records";

export interface BarRowProps {
  label: string;
  value: number;
  reference: number;
  /** A Tailwind background class. */
  colour?: string;
  showPercent?: boolean;
  /** A second, dimmer line under the label (a model's provider). */
  detail?: string;
}

export function BarRow({ label, value, reference, colour = "bg-sky-500", showPercent = false, detail }: BarRowProps) {
  const locale = useLocale();
  const percent = barPercent(value, reference);
  return (
    <div className="grid grid-cols-[minmax(0,12rem)_1fr_auto] items-center gap-3 text-sm">
      <span className="flex min-w-0 flex-col">
        <span className="truncate text-zinc-200">{label}</span>
        {detail ? <span className="truncate text-xs text-zinc-500">{detail}</span> : null}
      </span>
      <span className="h-2 overflow-hidden rounded-full bg-white/5">
        <span className={`block h-full rounded-full ${colour}`} style={{ width: `${percent}%` }} />
      </span>
      <span className="w-24 text-right tabular-nums text-zinc-400">
        {formatNumber(value, locale)}
        {showPercent ? <span className="ml-2 text-zinc-500">{percent}%</span> : null}
      </span>
    </div>
  );
}

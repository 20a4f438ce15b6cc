// How an indicator's latest value reads: dollars by magnitude, percentages with one decimal, other
// figures in the locale's digits. The scaled dollars and the percentages are written the same in every
// language (a point before the one decimal, no grouping): "$1000.0B", "-1493.4%".
import { formatNumber } from "../../i18n";

const kDollarScales: readonly [limit: number, suffix: string][] = [
  [1e12, "T"],
  [1e9, "B"],
  [1e6, "M"],
];

// A deficit or a fall is as large as a gain: the scale follows the magnitude and the sign stays.
function dollars(value: number, locale: string): string {
  const sign = value < 0 ? "-" : "";
  const size = Math.abs(value);
  for (const [limit, suffix] of kDollarScales) {
    if (size >= limit) return `${sign}$${(size / limit).toFixed(1)}${suffix}`;
  }
  return `${sign}$${formatNumber(Math.round(size), locale)}`;
}

export function indicatorValue(value: number | null | undefined, unit: string, locale: string): string {
  if (value === null || value === undefined || !Number.isFinite(value)) return "—";
  if (unit === "US$") return dollars(value, locale);
  if (unit.includes("%")) return `${value.toFixed(1)}%`;
  return formatNumber(value, locale);
}

/** What the six World Bank series measure, in plain words. */
export const indicatorExplanations: Readonly<Record<string, string>> = {
  "NY.GDP.MKTP.CD": "Total yearly economic output.",
  "NY.GDP.MKTP.KD.ZG": "How fast the economy grew.",
  "FP.CPI.TOTL.ZG": "How fast prices are rising.",
  "SL.UEM.TOTL.ZS": "Share of workers without a job.",
  "GC.DOD.TOTL.GD.ZS": "Govt debt vs. economy size.",
  "NE.TRD.GNFS.ZS": "Imports plus exports vs. economy size.",
};

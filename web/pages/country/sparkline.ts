// The sparkline of an indicator in a 100 × 40 box: the filled area under the real points, the line
// through them, and the dashed step to the projected next year.
import type { IndicatorPoint } from "./countryTypes";

export interface SparklinePaths {
  area: string;
  line: string;
  /** From the last real point to the projection; null without one. */
  projection: string | null;
}

const kWidth = 100;
const kHeight = 40;
const kMargin = 3;
const kDrawnHeight = 34;

interface Point {
  year: number;
  value: number;
}

const round = (value: number) => Math.round(value * 100) / 100;

/** Null when fewer than two points carry a value: one point makes no line. */
export function sparklinePaths(series: readonly IndicatorPoint[], projection: number | null | undefined): SparklinePaths | null {
  const real: Point[] = series.filter((point): point is Point => typeof point.value === "number" && Number.isFinite(point.value));
  if (real.length < 2) return null;
  const last = real[real.length - 1]!;
  const projected: Point | null =
    typeof projection === "number" && Number.isFinite(projection) ? { year: last.year + 1, value: projection } : null;
  const all = projected ? [...real, projected] : real;
  const years = all.map((point) => point.year);
  const values = all.map((point) => point.value);
  const firstYear = Math.min(...years);
  const yearSpan = Math.max(...years) - firstYear || 1;
  const lowest = Math.min(...values);
  const valueRange = Math.max(...values) - lowest || 1;
  const at = (point: Point) =>
    `${round(((point.year - firstYear) / yearSpan) * kWidth)},${round(kHeight - kMargin - ((point.value - lowest) / valueRange) * kDrawnHeight)}`;
  const line = real.map((point, index) => `${index === 0 ? "M" : "L"}${at(point)}`).join(" ");
  const firstX = at(real[0]!).split(",")[0];
  const lastX = at(last).split(",")[0];
  return {
    area: `M${firstX},${kHeight} ${real.map((point) => `L${at(point)}`).join(" ")} L${lastX},${kHeight} Z`,
    line,
    projection: projected ? `M${at(last)} L${at(projected)}` : null,
  };
}

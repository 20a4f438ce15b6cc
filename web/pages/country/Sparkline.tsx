// An indicator's sparkline, drawn behind its card's text in the card's current colour.
import { useId } from "react";
import type { IndicatorPoint } from "./countryTypes";
import { sparklinePaths } from "./sparkline";

export function Sparkline({ series, projection }: { series: readonly IndicatorPoint[]; projection: number | null }) {
  const gradientId = useId();
  const paths = sparklinePaths(series, projection);
  if (paths === null) return null;
  return (
    <svg
      viewBox="0 0 100 40"
      preserveAspectRatio="none"
      aria-hidden="true"
      data-testid="sparkline"
      className="pointer-events-none absolute inset-0 h-full w-full"
    >
      <defs>
        <linearGradient id={gradientId} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="currentColor" stopOpacity={0.3} />
          <stop offset="100%" stopColor="currentColor" stopOpacity={0} />
        </linearGradient>
      </defs>
      <path d={paths.area} fill={`url(#${gradientId})`} stroke="none" />
      <path d={paths.line} fill="none" stroke="currentColor" strokeOpacity={0.55} strokeWidth={1.5} vectorEffect="non-scaling-stroke" />
      {paths.projection ? (
        <path
          d={paths.projection}
          data-testid="sparkline-projection"
          fill="none"
          stroke="currentColor"
          strokeOpacity={0.3}
          strokeWidth={1.5}
          strokeDasharray="2 2"
          vectorEffect="non-scaling-stroke"
        />
      ) : null}
    </svg>
  );
}

// World Bank style macro indicators of the featured countries: ten years of figures each, with a
// linear-trend projection for the year after the last published one.

interface IndicatorKind {
  code: string;
  label: string;
  unit: string;
  /** Dollar figures grow by a yearly rate; ratios wobble around their latest value. */
  shape: "growth" | "wobble";
}

const kKinds: readonly IndicatorKind[] = [
  { code: "NY.GDP.MKTP.CD", label: "GDP (current US$)", unit: "US$", shape: "growth" },
  { code: "NY.GDP.MKTP.KD.ZG", label: "GDP growth (annual %)", unit: "%", shape: "wobble" },
  { code: "FP.CPI.TOTL.ZG", label: "Inflation, consumer prices (annual %)", unit: "%", shape: "wobble" },
  { code: "SL.UEM.TOTL.ZS", label: "Unemployment (% of labor force)", unit: "%", shape: "wobble" },
  { code: "GC.DOD.TOTL.GD.ZS", label: "Central government debt (% of GDP)", unit: "% of GDP", shape: "wobble" },
  { code: "NE.TRD.GNFS.ZS", label: "Trade (% of GDP)", unit: "% of GDP", shape: "wobble" },
];

const kFirstYear = 2014;
const kLastYear = 2023;

// Latest figures in the order of kKinds; null where the country publishes none.
const kLatest: Readonly<Record<string, readonly (number | null)[]>> = {
  USA: [27.36e12, 2.5, 4.1, 3.6, 121.4, 25.1],
  JAM: [19.42e9, 2.6, 6.5, 4.5, 72.3, 92.4],
  TTO: [28.14e9, 2.1, 4.6, 4.1, 60.2, 94.7],
  BRB: [6.39e9, 4.1, 5.0, 7.0, 115.2, 81.3],
  GUY: [16.79e9, 33.0, 2.8, 12.4, 25.6, 161.8],
  ATG: [2.03e9, 2.8, 5.1, null, 70.4, 139.5],
  GRD: [1.32e9, 4.7, 2.7, null, 64.9, 109.8],
  LCA: [2.47e9, 3.2, 4.0, 15.0, 75.1, 104.6],
  VCT: [1.07e9, 6.0, 4.5, null, 90.3, 99.2],
};

function seriesOf(kind: IndicatorKind, latest: number, seed: number) {
  const points: { year: number; value: number | null }[] = [];
  for (let year = kFirstYear; year <= kLastYear; year += 1) {
    const back = kLastYear - year;
    const value =
      kind.shape === "growth"
        ? latest / Math.pow(1.045, back) * (1 + 0.02 * Math.sin(year + seed))
        : latest * (1 + 0.12 * Math.sin(year * 1.3 + seed)) - 0.03 * latest * Math.cos(back);
    points.push({ year, value: back === 0 ? latest : Math.round(value * 100) / 100 });
  }
  return points;
}

/** The value a least-squares line through the points gives for the next year. */
function projectionOf(points: { year: number; value: number | null }[]): number | null {
  const known = points.filter((point): point is { year: number; value: number } => point.value !== null);
  if (known.length < 2) return null;
  const meanYear = known.reduce((sum, point) => sum + point.year, 0) / known.length;
  const meanValue = known.reduce((sum, point) => sum + point.value, 0) / known.length;
  const spread = known.reduce((sum, point) => sum + (point.year - meanYear) ** 2, 0);
  const slope = known.reduce((sum, point) => sum + (point.year - meanYear) * (point.value - meanValue), 0) / spread;
  const next = known[known.length - 1]!.year + 1;
  return Math.round((meanValue + slope * (next - meanYear)) * 100) / 100;
}

/** The indicators of the country filed under `alpha3`; none for a country the stand-in has no figures of. */
export function macroIndicators(alpha3: string) {
  const latest = kLatest[alpha3];
  if (!latest) return [];
  return kKinds.map((kind, index) => {
    const value = latest[index] ?? null;
    if (value === null) return { code: kind.code, label: kind.label, unit: kind.unit, latest: null, latest_year: null, series: [], projection: null };
    const series = seriesOf(kind, value, index + alpha3.charCodeAt(0));
    return { code: kind.code, label: kind.label, unit: kind.unit, latest: value, latest_year: kLastYear, series, projection: projectionOf(series) };
  });
}

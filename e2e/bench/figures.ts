// What the start-up benchmarks read from a page and how they sum up repeated launches.

/** A page script answering when (ms since the epoch) the page's first script ran, NaN if it never marked. */
export const kFirstScriptAtScript =
  "const m = performance.getEntriesByName('quvo:first-script')[0]; return performance.timeOrigin + (m ? m.startTime : NaN);";

export function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? NaN;
}

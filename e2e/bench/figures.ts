// What the benchmarks read from a page and how they sum up repeated launches.

/** A page script answering when (ms since the epoch) the page's first script ran, NaN if it never marked. */
export const kFirstScriptAtScript =
  "const m = performance.getEntriesByName('quvo:first-script')[0]; return performance.timeOrigin + (m ? m.startTime : NaN);";

/** The value below which `fraction` of `values` lie (0.5: the median). */
export function percentile(values: number[], fraction: number): number {
  const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))] ?? NaN;
}

export function median(values: number[]): number {
  return percentile(values, 0.5);
}

/** One printed line: a figure of ours beside one or two peers', each with the ratio ours / peer's. */
export function row(label: string, unit: string, digits: number, ours: number, ...peers: number[]): string {
  const figure = (value: number) => (Number.isNaN(value) ? "—" : `${value.toFixed(digits)} ${unit}`).padEnd(14);
  const ratio = (peer: number) => (Number.isNaN(peer) || Number.isNaN(ours) || peer === 0 ? "—" : (ours / peer).toFixed(2)).padEnd(8);
  return `${label.padEnd(34)}${figure(ours)}${peers.map((peer) => figure(peer) + ratio(peer)).join("")}`;
}

export function header(ours: string, ...peers: string[]): string {
  return `${"".padEnd(34)}${ours.padEnd(14)}${peers.map((peer) => `${peer.padEnd(14)}${"ratio".padEnd(8)}`).join("")}`;
}
